<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Art</name>
    <message>
        <source>Fun with numbers!</source>
        <translation>数字真好玩！</translation>
    </message>
    <message>
        <source>Pick a game
and have fun!</source>
        <translation>选一个游戏，
玩得开心！</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>算式消消乐</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左键点击</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右键点击</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>乘法任务</translation>
    </message>
    <message>
        <source>Mission</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>生命值</translation>
    </message>
    <message>
        <source>Greens</source>
        <translation>绿方块</translation>
    </message>
    <message>
        <source>Column
Drill</source>
        <translation>竖式
练习</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>混合运算</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>你的答案</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>学习进度</translation>
    </message>
    <message>
        <source>Times tables</source>
        <translation>乘法口诀</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>最近做错的题</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the decimal mark of the keypad&apos;s point key</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>24点</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加方块</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>再来一次</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Column Drill</source>
        <translation>竖式练习</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No Solution</source>
        <translation>无解</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>看答案</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>Brackets first, then find the answer!</source>
        <translation>先算括号里的，再算出答案！</translation>
    </message>
    <message>
        <source>Right: 9/10</source>
        <translation>答对：9/10</translation>
    </message>
    <message>
        <source>Time: 03:15</source>
        <translation>时间：03:15</translation>
    </message>
    <message>
        <source>Type your answer, then press SUBMIT</source>
        <translation>输入答案，然后按“提交”</translation>
    </message>
    <message>
        <source>Use all four cards to make 24!</source>
        <translation>四张牌都用上，算出 24！</translation>
    </message>
    <message>
        <source>Make two equal sums and clear the board!</source>
        <translation>找两个得数一样的算式，把方块全消掉！</translation>
    </message>
    <message>
        <source>Both make 8!</source>
        <translation>两个都等于 8！</translation>
    </message>
    <message>
        <source>More games and tips for parents</source>
        <translation>更多游戏和给家长的小建议</translation>
    </message>
    <message>
        <source>Add, subtract, multiply and divide in columns</source>
        <translation>用竖式算加减乘除</translation>
    </message>
    <message>
        <source>Right: 8/10</source>
        <translation>答对：8/10</translation>
    </message>
    <message>
        <source>Find times-table equations on the board!</source>
        <translation>在棋盘上找出乘法口诀算式！</translation>
    </message>
    <message>
        <source>Health 250</source>
        <translation>生命值 250</translation>
    </message>
</context>
<context>
    <name>Cards24</name>
    <message>
        <source>NO SOLUTION</source>
        <translation>无解</translation>
    </message>
    <message>
        <source>Click to
Deal Cards</source>
        <translation>点这里
发牌</translation>
    </message>
    <message>
        <source>
Score Rules

100 points for the right answer.
-100 points for the wrong answer.
-1 point for a move.</source>
        <translation>
计分规则

答对一题：100 分。
答错一题：-100 分。
每移动一次：-1 分。</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the below
area to form an expression or
right-click to move quickly.</source>
        <translation>

把牌拖到下面的区域，
组成一个算式；也可以
右键单击牌，快速移过去。</translation>
    </message>
    <message>
        <source>

Show all right answers of current
 question when you submit your
 answer.</source>
        <translation>

交上答案时，会显示
这道题的全部正确答案。</translation>
    </message>
    <message>
        <source>

The expression must evaluate to 24.
Right-click on a card to move it to
 home.</source>
        <translation>

算式的结果必须等于 24。
右键单击一张牌，
可以把它移回原处。</translation>
    </message>
    <message>
        <source>

Drag and drop the cards to the above
 area to form an expression or
right-click to move quickly.</source>
        <translation>

把牌拖到上面的区域，
组成一个算式；也可以
右键单击牌，快速移过去。</translation>
    </message>
    <message>
        <source>


Click here to switch questions.</source>
        <translation>


点这里换一道题。</translation>
    </message>
    <message>
        <source>

The left side of the expression
 must evaluate to 24.</source>
        <translation>

等号左边的算式，
结果必须等于 24。</translation>
    </message>
    <message>
        <source>

Click on the deck to deal 4 cards,
generating a question.</source>
        <translation>

点一下牌堆，发 4 张牌，
出一道新题。</translation>
    </message>
    <message>
        <source>

Double-click the right mouse button
on the blank area, you can move all
the cards to home.</source>
        <translation>

在空白的地方双击鼠标右键，
可以把所有的牌
都移回原处。</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>RIGHT:</source>
        <translation>答对：</translation>
    </message>
    <message>
        <source>WRONG:</source>
        <translation>答错：</translation>
    </message>
    <message>
        <source>MOVE:</source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Arrow keys move, Space picks up
and puts down.</source>
        <translation>方向键移动，空格键
拿起和放下。</translation>
    </message>
    <message>
        <source>Or press Space on the deck.</source>
        <translation>或者在牌堆上按空格键。</translation>
    </message>
    <message>
        <source>Press Tab to play with the
arrow keys and Space.</source>
        <translation>按 Tab 键，就能用
方向键和空格键玩。</translation>
    </message>
</context>
<context>
    <name>Elimination</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Congratulations! You won!</source>
        <translation>恭喜你！你赢了！</translation>
    </message>
    <message>
        <source>No hint any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>没有提示了，接下来靠你自己啦！
<byte value="xd"/>试着添加一些方块，继续玩吧。</translation>
    </message>
    <message>
        <source>No hints any more. It&apos;s up to you now!
<byte value="xd"/>Try to add some squares to continue.</source>
        <translation>没有提示了，接下来靠你自己啦！
<byte value="xd"/>试着添加一些方块，继续玩吧。</translation>
    </message>
    <message>
        <source>Left-click on squares to select / deselect<byte value="xd"/>
them to form an expression.<byte value="xd"/>
Right-click to form another expression.</source>
        <translation>左键单击方块，可以选中或取消选中，<byte value="xd"/>
组成一个算式。<byte value="xd"/>
右键单击，可以组成另一个算式。</translation>
    </message>
    <message>
        <source>Double-click the left / right mouse button<byte value="xd"/>
on the blank area，<byte value="xd"/>
you can deselect all the squares.</source>
        <translation>在空白的地方<byte value="xd"/>
双击鼠标左键或右键，<byte value="xd"/>
可以取消选中所有方块。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining digital squares.</source>
        <translation><byte value="xd"/>
这里统计还剩多少数字方块。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The Statistics of the remaining symbol squares.</source>
        <translation><byte value="xd"/>
这里统计还剩多少符号方块。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The equation.</source>
        <translation><byte value="xd"/>
等式。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click expresstion</source>
        <translation><byte value="xd"/>
左键算式</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Right-click expresstion</source>
        <translation><byte value="xd"/>
右键算式</translation>
    </message>
    <message>
        <source>Eliminating Rules:<byte value="xd"/>
To make the two expressions have the same results.<byte value="xd"/>
Don&apos;t make the two expressions completely the same.<byte value="xd"/>
Their results cannot be 0.</source>
        <translation>消除规则：<byte value="xd"/>
两个算式的结果要相等。<byte value="xd"/>
两个算式不能完全一样。<byte value="xd"/>
结果不能是 0。</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>CLICK:</source>
        <translation>点击：</translation>
    </message>
    <message>
        <source>SCORE:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <source>CLEAR:</source>
        <translation>消除：</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Keys: arrows choose a square, Space = left-click,<byte value="xd"/>
Shift+Space = right-click.</source>
        <translation>按键：方向键选方块，空格键 = 左键，<byte value="xd"/>
Shift+空格键 = 右键。</translation>
    </message>
</context>
<context>
    <name>Mission</name>
    <message>
        <source>CONGRATULATIONS</source>
        <translation>恭喜你！</translation>
    </message>
    <message>
        <source>MISSION %1 
COMPLETE</source>
        <translation>任务 %1 
完成</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on squares to form<byte value="xd"/>
 a multiplication equation.</source>
        <translation><byte value="xd"/>
用鼠标左键点方块，<byte value="xd"/>
拼出一个乘法算式。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
You can select 8 squares at most!</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
最多只能选 8 个方块哦！</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Bingo!<byte value="xd"/>
Click &quot;SUBMIT&quot; button,<byte value="xd"/>
or right-click on squares.</source>
        <translation><byte value="xd"/>
答对啦！<byte value="xd"/>
点“提交”按钮，<byte value="xd"/>
或者用右键点方块。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The Selected squares are not adjacent<byte value="xd"/>
each other.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
选中的方块<byte value="xd"/>
没有挨在一起。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Left-click on the squares to form a<byte value="xd"/>
multiplication equation.</source>
        <translation><byte value="xd"/>
用鼠标左键点方块，<byte value="xd"/>
拼出一个乘法算式。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Can not form an equation!<byte value="xd"/>
Continue to select or right-click to <byte value="xd"/>
 deselect.</source>
        <translation><byte value="xd"/>
还拼不成算式！<byte value="xd"/>
接着选方块，或者用右键<byte value="xd"/>
取消选择。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Eliminating failure! <byte value="xd"/>
Health Point will be decreased. <byte value="xd"/>
When HP below 0, game over.</source>
        <translation><byte value="xd"/>
没有消成功！<byte value="xd"/>
生命值要减少了。<byte value="xd"/>
生命值低于 0，游戏就结束了。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
The more green numbers you<byte value="xd"/>
eliminate, the better your Health Point.</source>
        <translation><byte value="xd"/>
消掉的绿色数字越多，<byte value="xd"/>
得到的生命值就越多。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Come on!<byte value="xd"/>
Try again!</source>
        <translation><byte value="xd"/>
加油！<byte value="xd"/>
再试一次！</translation>
    </message>
    <message>
        <source><byte value="xd"/>
You can&apos;t use &quot;HINT&quot; button, <byte value="xd"/>
because Health Point doesn&apos;t <byte value="xd"/>
exceed 100.</source>
        <translation><byte value="xd"/>
现在还不能用“提示”按钮，<byte value="xd"/>
生命值要超过 100<byte value="xd"/>
才能用哦。</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Using hint function once, <byte value="xd"/>
Health Point will reduce 100.</source>
        <translation><byte value="xd"/>
每用一次提示，<byte value="xd"/>
生命值就会减少 100。</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>答对：</translation>
    </message>
    <message>
        <source>Wrong:</source>
        <translation>答错：</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>24 Points: make 24 with all four cards</source>
        <translation>24点：用四张牌算出24</translation>
    </message>
    <message>
        <source>Column arithmetic</source>
        <translation>竖式计算</translation>
    </message>
    <message>
        <source>Fill in the blanks</source>
        <translation>填空</translation>
    </message>
    <message>
        <source>Print worksheets</source>
        <translation>打印练习纸</translation>
    </message>
    <message>
        <source>The worksheets could not be printed.</source>
        <translation>练习纸没能打印出来。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>%1: answer key</source>
        <translation>%1：答案</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>Guest</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>请输入名字。</translation>
    </message>
    <message>
        <source>A name can have at most 20 characters.</source>
        <translation>名字最多只能有 20 个字。</translation>
    </message>
    <message>
        <source>A name cannot contain tabs or line breaks.</source>
        <translation>名字里不能有制表符或换行。</translation>
    </message>
    <message>
        <source>There is already a profile called “%1”. Please choose another name.</source>
        <translation>已经有叫“%1”的资料了，请换一个名字。</translation>
    </message>
    <message>
        <source>There can be at most 12 profiles. Please remove one first.</source>
        <translation>最多只能有 12 份资料，请先删除一份。</translation>
    </message>
    <message>
        <source>The Guest profile cannot be renamed or removed.</source>
        <translation>访客资料不能改名，也不能删除。</translation>
    </message>
    <message>
        <source>This profile no longer exists.</source>
        <translation>这份资料已经不存在了。</translation>
    </message>
    <message>
        <source>The profiles cannot be changed now because the progress history cannot be opened. Please try again later.</source>
        <translation>学习记录打不开，现在不能修改资料，请稍后再试。</translation>
    </message>
    <message>
        <source>The progress history could not be read, so it was put aside as “%1” and a new history was started.</source>
        <translation>学习记录读不出来，已另存为“%1”，并开始了新的学习记录。</translation>
    </message>
    <message>
        <source>Some of %1&apos;s answers have not reached the school&apos;s server yet, so this laptop keeps them for now. Please try again when it is online.</source>
        <translation>%1 的一些答案还没有传到学校的服务器，所以这台电脑暂时保留它们。请在联网后再试。</translation>
    </message>
    <message>
        <source>The names of a class&apos;s children are set by the school.</source>
        <translation>班级里孩子的名字由学校设定。</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Column Drill</source>
        <translation>竖式练习</translation>
    </message>
    <message>
        <source>Expressions</source>
        <translation>混合运算</translation>
    </message>
    <message>
        <source>Times Mission</source>
        <translation>乘法任务</translation>
    </message>
    <message>
        <source>Elimination</source>
        <translation>算式消消乐</translation>
    </message>
    <message>
        <source>24 Points</source>
        <translation>24点</translation>
    </message>
    <message>
        <source>%1 — not played yet</source>
        <translation>%1 — 还没玩过</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>%1的学习进度</translation>
    </message>
    <message>
        <source>Quizorb report of %1</source>
        <translation>Quizorb 学习报告（%1）</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>题数</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>答对</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Times tables: right / asked</source>
        <translation>乘法口诀：答对数 / 出题数</translation>
    </message>
    <message>
        <source>Recent mistakes</source>
        <translation>最近做错的题</translation>
    </message>
    <message>
        <source>None — well done!</source>
        <translation>一道都没错 — 真棒！</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>看了答案</translation>
    </message>
    <message>
        <source>answered %1</source>
        <translation>答成了 %1</translation>
    </message>
    <message>
        <source>%1   —   %2, right: %3</source>
        <translation>%1   —   %2，正确答案：%3</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>还没有玩过</translation>
    </message>
    <message>
        <source>played</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>right</source>
        <translation>答对</translation>
    </message>
    <message>
        <source>time</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>还没有玩过。</translation>
    </message>
    <message>
        <source>%1  →  %2   (right: %3)</source>
        <translation>%1  →  %2   （正确答案：%3）</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>the date&apos;s format</comment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>not met yet</source>
        <translation>还没做过</translation>
    </message>
    <message>
        <source>mostly wrong</source>
        <translation>错得多</translation>
    </message>
    <message>
        <source>right but slow</source>
        <translation>对了但慢</translation>
    </message>
    <message>
        <source>fluent</source>
        <translation>很熟练</translation>
    </message>
    <message numerus="yes">
        <source>%n played since %1</source>
        <translation>
            <numerusform>从 %1 起玩了 %n 次</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuizorbApp</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Screen resolution is too low, 
please set it to 1024*768 or higher!</source>
        <translation>屏幕分辨率太低，
请设置为 1024*768 或更高！</translation>
    </message>
    <message>
        <source>Load artpack.dll fail!</source>
        <translation>无法加载 artpack.dll！</translation>
    </message>
</context>
<context>
    <name>School</name>
    <message>
        <source>school.conf must not hold a password. Put it in the file .pgpass in the home folder instead.</source>
        <translation>school.conf 里不能写密码。请把密码写到主文件夹里的 .pgpass 文件中。</translation>
    </message>
    <message>
        <source>school.conf names no connection to the school&apos;s server.</source>
        <translation>school.conf 没有写明到学校服务器的连接。</translation>
    </message>
    <message>
        <source>school.conf names no class.</source>
        <translation>school.conf 没有写明班级。</translation>
    </message>
    <message>
        <source>The connection in school.conf is not written as keyword=value pairs.</source>
        <translation>school.conf 里的连接没有写成 关键字=值 的形式。</translation>
    </message>
    <message>
        <source>school.conf has a line that Quizorb does not understand.</source>
        <translation>school.conf 里有一行 Quizorb 看不懂。</translation>
    </message>
    <message>
        <source>school.conf cannot be read.</source>
        <translation>无法读取 school.conf。</translation>
    </message>
    <message>
        <source>The school&apos;s server did not accept this laptop&apos;s login, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf and .pgpass.</source>
        <translation>学校的服务器没有接受这台电脑的登录，所以答案暂时留在这台电脑上。请让负责电脑的人检查 school.conf 和 .pgpass。</translation>
    </message>
    <message>
        <source>The school&apos;s server has no class “%1” for this laptop, so the answers stay on this laptop for now. Please ask whoever looks after the laptops to check school.conf.</source>
        <translation>学校的服务器上没有这台电脑的班级“%1”，所以答案暂时留在这台电脑上。请让负责电脑的人检查 school.conf。</translation>
    </message>
    <message>
        <source>The school&apos;s server is newer than this Quizorb, so the answers stay on this laptop for now. Please update Quizorb.</source>
        <translation>学校的服务器比这个 Quizorb 新，所以答案暂时留在这台电脑上。请更新 Quizorb。</translation>
    </message>
    <message>
        <source>school.conf names no teacher (teacher = the teacher&apos;s login role).</source>
        <translation>school.conf 里没有写老师（teacher = 老师的登录角色）。</translation>
    </message>
    <message>
        <source>school.conf does not say how to recognise the school&apos;s server: add sslrootcert= with the file of the school&apos;s certificate authority to the connection.</source>
        <translation>school.conf 没有说明如何认出学校的服务器：请在连接中加上 sslrootcert=，写上学校证书颁发机构的文件。</translation>
    </message>
    <message>
        <source>school.conf says sslmode=require, which lets any computer pose as the school&apos;s server: use sslmode=verify-full with sslrootcert=, or add the line tls_risk = server-unverified.</source>
        <translation>school.conf 写的是 sslmode=require，这样任何电脑都能冒充学校的服务器：请改用 sslmode=verify-full 并加上 sslrootcert=，或者加上一行 tls_risk = server-unverified。</translation>
    </message>
    <message>
        <source>school.conf says sslmode=verify-ca, which does not check the server&apos;s name: use sslmode=verify-full, or add the line tls_risk = host-name-unchecked.</source>
        <translation>school.conf 写的是 sslmode=verify-ca，这样不会检查服务器的名字：请改用 sslmode=verify-full，或者加上一行 tls_risk = host-name-unchecked。</translation>
    </message>
    <message>
        <source>school.conf says an sslmode that may leave out encryption: use sslmode=verify-full with sslrootcert=.</source>
        <translation>school.conf 写的 sslmode 可能不加密：请改用 sslmode=verify-full 并加上 sslrootcert=。</translation>
    </message>
</context>
<context>
    <name>quizorb::CardGameScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>要重新开始吗？</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印…</translation>
    </message>
</context>
<context>
    <name>quizorb::ClassDialog</name>
    <message>
        <source>My classes</source>
        <translation>我的班级</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>孩子</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>上次玩</translation>
    </message>
    <message>
        <source>Answers this week</source>
        <translation>本周答题</translation>
    </message>
    <message>
        <source>Right this week</source>
        <translation>本周答对</translation>
    </message>
    <message>
        <source>Fluent in each times fact (children)</source>
        <translation>每道乘法熟练的孩子数</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>学习进度…</translation>
    </message>
    <message>
        <source>Report as PDF…</source>
        <translation>PDF 报告…</translation>
    </message>
    <message>
        <source>Class as CSV…</source>
        <translation>班级导出为 CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 progress report.pdf</source>
        <translation>%1的学习报告.pdf</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>把报告保存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Class %1 this week.csv</source>
        <translation>班级 %1 本周.csv</translation>
    </message>
    <message>
        <source>Save the class as CSV</source>
        <translation>把班级保存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Not fetched from the school&apos;s server yet.</source>
        <translation>还没有从学校的服务器取过数据。</translation>
    </message>
    <message>
        <source>Fetched from the school&apos;s server on %1.</source>
        <translation>于 %1 从学校的服务器取得。</translation>
    </message>
    <message>
        <source>The copy of your classes cannot be read now.</source>
        <translation>现在无法读取你的班级副本。</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>还没有</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1（%2%）</translation>
    </message>
    <message>
        <source>The class could not be saved as “%1”.</source>
        <translation>无法把班级保存为“%1”。</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>已保存为“%1”。</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>报告没能保存为“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2: %3 of %n children fluent</source>
        <translation>
            <numerusform>%1 × %2：%n 个孩子中有 %3 个熟练</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::DrillScreen</name>
    <message>
        <source>Can&apos;t see answer.</source>
        <translation>现在还不能看答案。</translation>
    </message>
</context>
<context>
    <name>quizorb::DrillSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>题目数量：</translation>
    </message>
    <message>
        <source>Random Digit:</source>
        <translation>随机位数：</translation>
    </message>
    <message>
        <source>Addition Digit:</source>
        <translation>加法位数：</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>个数</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>Multiple Addition:</source>
        <translation>连加：</translation>
    </message>
    <message>
        <source>Subtraction Digit:</source>
        <translation>减法位数：</translation>
    </message>
    <message>
        <source>Multiplication Digit:</source>
        <translation>乘法位数：</translation>
    </message>
    <message>
        <source>Division Digit:</source>
        <translation>除法位数：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印…</translation>
    </message>
</context>
<context>
    <name>quizorb::EliminationScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>要重新开始吗？</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseScreen</name>
    <message>
        <source>Can&apos;t see answer!</source>
        <translation>现在还不能看答案！</translation>
    </message>
</context>
<context>
    <name>quizorb::ExerciseSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Equation Mode:</source>
        <translation>填空模式：</translation>
    </message>
    <message>
        <source>Question Quantity:</source>
        <translation>题目数量：</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Integer Digit:</source>
        <translation>整数位数：</translation>
    </message>
    <message>
        <source>Decimal Digit:</source>
        <translation>小数位数：</translation>
    </message>
    <message>
        <source>Brackets Level:</source>
        <translation>括号层数：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印…</translation>
    </message>
</context>
<context>
    <name>quizorb::MainWindow</name>
    <message>
        <source>Restore(&amp;R)</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>Close(&amp;C)     Alt+F4</source>
        <translation>关闭(&amp;C)     Alt+F4</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>现在是%1在玩。</translation>
    </message>
    <message>
        <source>Sound off (M)</source>
        <translation>关闭声音 (M)</translation>
    </message>
    <message>
        <source>Sound on (M)</source>
        <translation>打开声音 (M)</translation>
    </message>
    <message>
        <source>Sound: on</source>
        <translation>声音：开</translation>
    </message>
    <message>
        <source>Sound: off</source>
        <translation>声音：关</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Full screen or window</source>
        <translation>全屏或窗口</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>quizorb::MissionScreen</name>
    <message>
        <source>Do you want to restart?</source>
        <translation>要重新开始吗？</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>询问</translation>
    </message>
</context>
<context>
    <name>quizorb::PracticeScreen</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>quizorb::ProfileChip</name>
    <message>
        <source>Choose who is playing</source>
        <translation>选一选现在谁在玩</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>谁在玩？</translation>
    </message>
    <message>
        <source>Progress history</source>
        <translation>学习记录</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>My classes</source>
        <translation>我的班级</translation>
    </message>
    <message>
        <source>Teacher&apos;s view</source>
        <translation>老师视图</translation>
    </message>
    <message numerus="yes">
        <source>%n reviews due today</source>
        <translation>
            <numerusform>今天要复习 %n 题</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, who is playing?</source>
        <comment>the chip read aloud: the child playing</comment>
        <translation>%1，谁在玩？</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>the chip read aloud: the name, then the line under it</comment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>quizorb::ProfileDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>谁在玩？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>A name, up to 20 letters</source>
        <translation>名字，最多 20 个字</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>Play as this child</source>
        <translation>用这个名字玩</translation>
    </message>
    <message>
        <source>Add a new child</source>
        <translation>添加小朋友</translation>
    </message>
    <message>
        <source>Save name and picture</source>
        <translation>保存名字和头像</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Progress…</source>
        <translation>学习进度…</translation>
    </message>
    <message>
        <source>Report as PDF…</source>
        <translation>PDF 报告…</translation>
    </message>
    <message>
        <source>History as CSV…</source>
        <translation>CSV 记录…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>正在玩</translation>
    </message>
    <message>
        <source>%1 is playing now.</source>
        <translation>现在是%1在玩。</translation>
    </message>
    <message>
        <source>Welcome, %1! %1 is playing now.</source>
        <translation>欢迎你，%1！现在是%1在玩。</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存好了。</translation>
    </message>
    <message>
        <source>Remove a profile</source>
        <translation>删除资料</translation>
    </message>
    <message>
        <source>The profile “%1” was removed.</source>
        <translation>已删除“%1”的资料。</translation>
    </message>
    <message>
        <source>The history could not be saved as “%1”.</source>
        <translation>学习记录没能保存为“%1”。</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>已保存为“%1”。</translation>
    </message>
    <message>
        <source>The report could not be saved as “%1”.</source>
        <translation>报告没能保存为“%1”。</translation>
    </message>
    <message>
        <source>%1 progress report.pdf</source>
        <translation>%1的学习报告.pdf</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>把报告保存为 PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>%1 progress.csv</source>
        <translation>%1的学习记录.csv</translation>
    </message>
    <message>
        <source>Save history as CSV</source>
        <translation>把学习记录保存为 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Like the computer</source>
        <translation>跟电脑一样</translation>
    </message>
    <message>
        <source>Saved. The new language shows when you close this window.</source>
        <translation>已保存。关上这个窗口后就会换成新的语言。</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Relaxed clock: no clocks on screen</source>
        <translation>慢慢来：屏幕上不显示时钟</translation>
    </message>
    <message>
        <source>Class %1. The class list comes from the school&apos;s server and shows here once this laptop has been online.</source>
        <translation>班级 %1。班级名单来自学校的服务器，这台电脑联网一次后就会显示在这里。</translation>
    </message>
    <message>
        <source>Class %1. Find your name in the list and choose “Play as this child”.</source>
        <translation>班级 %1。在名单里找到你的名字，然后选择“用这个名字玩”。</translation>
    </message>
    <message>
        <source>Forget %1’s progress on this laptop?

%1’s answers stay on the school’s server and come back when %1 plays here again.</source>
        <translation>要在这台电脑上忘记 %1 的进度吗？

%1 的答案保存在学校的服务器上，%1 再在这里玩时就会回来。</translation>
    </message>
    <message>
        <source>%1’s progress was forgotten on this laptop.</source>
        <translation>已在这台电脑上忘记 %1 的进度。</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>保存头像</translation>
    </message>
    <message>
        <source>Remove the profile “%1”?

This deletes %1’s progress history (%2 with %3) and %1’s practice settings. It cannot be undone.</source>
        <translation>要删除“%1”的资料吗？

这会删除%1的学习记录（%2，共 %3）和%1的练习设置。删除后无法恢复。</translation>
    </message>
    <message numerus="yes">
        <source>%n games and practice runs</source>
        <translation>
            <numerusform>%n 次游戏和练习</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n 个回答</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressScreen</name>
    <message>
        <source>The progress history cannot be read now.</source>
        <translation>暂时读不出学习记录。</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1 of %2)</source>
        <translation>练习我的错题（%2 道中的 %1 道）</translation>
    </message>
    <message>
        <source>Practise my mistakes (%1)</source>
        <translation>练习我的错题（%1）</translation>
    </message>
    <message>
        <source>Practise times facts</source>
        <translation>练习乘法口诀</translation>
    </message>
</context>
<context>
    <name>quizorb::ProgressView</name>
    <message>
        <source>No mistakes yet.</source>
        <translation>还没有做错的题。</translation>
    </message>
    <message>
        <source>In each square: right answers / questions asked</source>
        <translation>每个方格里：答对的题数 / 出过的题数</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation>文本中含有 Windows-1252 无法表示的字符</translation>
    </message>
</context>
<context>
    <name>BrowserPreview</name>
    <message>
        <source>Cannot create folder &quot;%1&quot;. %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件夹“%1”。%2</translation>
    </message>
    <message>
        <source>There is no cache folder to write the preview to</source>
        <extracomment>No full stop at the end: the error box adds it.</extracomment>
        <translation>没有可以写入预览的缓存文件夹</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It is a link, and the preview is not written through links</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件夹“%1”。它是一个链接，而预览不会通过链接写入</translation>
    </message>
    <message>
        <source>Cannot create folder &quot;%1&quot;. It belongs to another user</source>
        <extracomment>%1 is the folder&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件夹“%1”。它属于其他用户</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>The desktop has no program to open &quot;%1&quot; with</source>
        <extracomment>%1 is the path of the page written for the browser. No full stop at the end: the error box adds it.</extracomment>
        <translation>桌面环境中没有可以打开“%1”的程序</translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
    </message>
</context>
<context>
    <name>PageFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法打开文件“%1”。它是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法打开文件“%1”。它不是普通文件</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法打开文件“%1”。它是命名管道，不是普通文件</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法打开文件“%1”。它是设备，不是普通文件</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to open. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法打开文件“%1”。它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is larger than 256 MiB, too large for a page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>文件“%1”大于 256 MiB，作为页面太大了</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法读取文件“%1”。%2</translation>
    </message>
    <message>
        <source>The page names the encoding &quot;%1&quot;, which browsers refuse to decode: they show one replacement character (U+FFFD) instead of the page, and so does the body box.</source>
        <extracomment>%1 is the encoding&apos;s name as the page gives it, as hz-gb-2312.</extracomment>
        <translation>页面声明的编码为“%1”，浏览器拒绝解码这种编码：它们不显示页面，只显示一个替换字符（U+FFFD），正文输入框中也是如此。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>文件“%1”为空</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. The page is written in the %2 encoding, which this system cannot read</source>
        <extracomment>%1 is the file&apos;s path, %2 the encoding&apos;s name, as shift_jis. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法读取文件“%1”。页面采用 %2 编码，本系统无法读取这种编码</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an HTML page</source>
        <extracomment>%1 is the file&apos;s path. No full stop at the end: the error box adds it.</extracomment>
        <translation>文件“%1”不是 HTML 页面</translation>
    </message>
    <message>
        <source>The page&apos;s &lt;title&gt; is never closed, so browsers read all the rest of the page as its title: the title box has it, and the body box is left empty.</source>
        <translation>页面的 &lt;title&gt; 始终没有闭合，因此浏览器会把页面其余的全部内容当作标题：这些内容都在标题输入框中，正文输入框则为空。</translation>
    </message>
    <message>
        <source>The page is a frameset: browsers show the pages its frames name instead of a body, so the body box has what follows its head.</source>
        <translation>此页面是框架集（frameset）：浏览器显示的是其中各框架指定的页面，而不是正文，因此正文输入框中是 head 部分之后的内容。</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (elements nested more than %1 deep), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the deepest nesting read, as 512.</extracomment>
        <translation>页面过于复杂，无法像浏览器那样读取（元素嵌套超过 %1 层），因此仅根据标签找出了其标题和正文。</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 MiB of memory to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the memory the reading may take, in MiB, as 20.</extracomment>
        <translation>页面过于复杂，无法像浏览器那样读取（读取需要超过 %1 MiB 内存），因此仅根据标签找出了其标题和正文。</translation>
    </message>
    <message>
        <source>The page is too complex to read as a browser does (more than %1 seconds to read), so its title and body were found by their tags alone.</source>
        <extracomment>%1 is the time the reading may take, in seconds, as 0.4.</extracomment>
        <translation>页面过于复杂，无法像浏览器那样读取（读取需要超过 %1 秒），因此仅根据标签找出了其标题和正文。</translation>
    </message>
</context>
<context>
    <name>PageWarning</name>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>页面中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>页面中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>页面中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>页面中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>页面中有未闭合的注释（&lt;!--），因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>页面中的标记没有写完，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>页面中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>页面中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>页面中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>页面中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>页面中有未闭合的注释（&lt;!--），因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>页面中的标记没有写完，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>页面中自己的元素使用了 id %1，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>页面提前结束了承载新页面的文本，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>页面向 ExitDive 中放入了自己的元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>页面关闭了一个并非由它打开的 &lt;div&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>页面为页面设置了自己的 onbeforeunload，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>页面声明了禁止内联脚本的 Content-Security-Policy，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>页面声明了禁止内联样式的 Content-Security-Policy，因此页内提示框将无法以其自身的样式显示。</translation>
    </message>
    <message>
        <source>The page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>页面中有使用 %1 的脚本，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>弹窗消息中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>弹窗消息中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>弹窗消息中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>弹窗消息中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>弹窗消息中有未闭合的注释（&lt;!--），因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>弹窗消息中的标记没有写完，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>弹窗消息中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>弹窗消息中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>弹窗消息中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>弹窗消息中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>弹窗消息中有未闭合的注释（&lt;!--），因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>弹窗消息中的标记没有写完，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>弹窗消息中自己的元素使用了 id %1，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>弹窗消息提前结束了承载新页面的文本，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>弹窗消息向 ExitDive 中放入了自己的元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>弹窗消息关闭了一个并非由它打开的 &lt;div&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>弹窗消息为页面设置了自己的 onbeforeunload，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>弹窗消息声明了禁止内联脚本的 Content-Security-Policy，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The pop-up message declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>弹窗消息声明了禁止内联样式的 Content-Security-Policy，因此页内提示框将无法以其自身的样式显示。</translation>
    </message>
    <message>
        <source>The pop-up message has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>弹窗消息中有使用 %1 的脚本，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页标题中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页标题中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页标题中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页标题中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>销售页标题中有未闭合的注释（&lt;!--），因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>销售页标题中的标记没有写完，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页标题中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页标题中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页标题中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页标题中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>销售页标题中有未闭合的注释（&lt;!--），因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>销售页标题中的标记没有写完，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>销售页标题中自己的元素使用了 id %1，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>销售页标题提前结束了承载新页面的文本，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>销售页标题向 ExitDive 中放入了自己的元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>销售页标题关闭了一个并非由它打开的 &lt;div&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>销售页标题为页面设置了自己的 onbeforeunload，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>销售页标题声明了禁止内联脚本的 Content-Security-Policy，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>销售页标题声明了禁止内联样式的 Content-Security-Policy，因此页内提示框将无法以其自身的样式显示。</translation>
    </message>
    <message>
        <source>The sales page title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>销售页标题中有使用 %1 的脚本，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页 head 部分中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页 head 部分中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页 head 部分中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页 head 部分中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>销售页 head 部分中有未闭合的注释（&lt;!--），因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>销售页 head 部分中的标记没有写完，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页 head 部分中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页 head 部分中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页 head 部分中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页 head 部分中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>销售页 head 部分中有未闭合的注释（&lt;!--），因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>销售页 head 部分中的标记没有写完，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>销售页 head 部分中自己的元素使用了 id %1，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>销售页 head 部分提前结束了承载新页面的文本，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>销售页 head 部分向 ExitDive 中放入了自己的元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>销售页 head 部分关闭了一个并非由它打开的 &lt;div&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>销售页 head 部分为页面设置了自己的 onbeforeunload，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>销售页 head 部分声明了禁止内联脚本的 Content-Security-Policy，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>销售页 head 部分声明了禁止内联样式的 Content-Security-Policy，因此页内提示框将无法以其自身的样式显示。</translation>
    </message>
    <message>
        <source>The sales page head has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>销售页 head 部分中有使用 %1 的脚本，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页正文中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页正文中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页正文中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页正文中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>销售页正文中有未闭合的注释（&lt;!--），因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>销售页正文中的标记没有写完，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页正文中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页正文中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>销售页正文中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>销售页正文中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>销售页正文中有未闭合的注释（&lt;!--），因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>销售页正文中的标记没有写完，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>销售页正文中自己的元素使用了 id %1，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>销售页正文提前结束了承载新页面的文本，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>销售页正文向 ExitDive 中放入了自己的元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>销售页正文关闭了一个并非由它打开的 &lt;div&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>销售页正文为页面设置了自己的 onbeforeunload，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>销售页正文声明了禁止内联脚本的 Content-Security-Policy，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>销售页正文声明了禁止内联样式的 Content-Security-Policy，因此页内提示框将无法以其自身的样式显示。</translation>
    </message>
    <message>
        <source>The sales page body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>销售页正文中有使用 %1 的脚本，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新页面标题中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新页面标题中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新页面标题中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新页面标题中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>新页面标题中有未闭合的注释（&lt;!--），因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>新页面标题中的标记没有写完，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新页面标题中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新页面标题中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新页面标题中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新页面标题中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>新页面标题中有未闭合的注释（&lt;!--），因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>新页面标题中的标记没有写完，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>新页面标题中自己的元素使用了 id %1，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>新页面标题提前结束了承载新页面的文本，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>新页面标题向 ExitDive 中放入了自己的元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>新页面标题关闭了一个并非由它打开的 &lt;div&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>新页面标题为页面设置了自己的 onbeforeunload，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>新页面标题声明了禁止内联脚本的 Content-Security-Policy，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s title declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>新页面标题声明了禁止内联样式的 Content-Security-Policy，因此页内提示框将无法以其自身的样式显示。</translation>
    </message>
    <message>
        <source>The new page&apos;s title has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>新页面标题中有使用 %1 的脚本，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新页面正文中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新页面正文中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新页面正文中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新页面正文中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>新页面正文中有未闭合的注释（&lt;!--），因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>新页面正文中的标记没有写完，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新页面正文中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新页面正文中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>新页面正文中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>新页面正文中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>新页面正文中有未闭合的注释（&lt;!--），因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>新页面正文中的标记没有写完，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>新页面正文中自己的元素使用了 id %1，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>新页面正文提前结束了承载新页面的文本，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>新页面正文向 ExitDive 中放入了自己的元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>新页面正文关闭了一个并非由它打开的 &lt;div&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>新页面正文为页面设置了自己的 onbeforeunload，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>新页面正文声明了禁止内联脚本的 Content-Security-Policy，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The new page&apos;s body declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>新页面正文声明了禁止内联样式的 Content-Security-Policy，因此页内提示框将无法以其自身的样式显示。</translation>
    </message>
    <message>
        <source>The new page&apos;s body has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>新页面正文中有使用 %1 的脚本，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>您对最终页面的修改中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>您对最终页面的修改中有未闭合的 &lt;%1&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>您对最终页面的修改中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the exit pop-up will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>您对最终页面的修改中有未写完的 &lt;%1&gt; 标签，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the exit pop-up will not work.</source>
        <translation>您对最终页面的修改中有未闭合的注释（&lt;!--），因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the exit pop-up will not work.</source>
        <translation>您对最终页面的修改中的标记没有写完，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>您对最终页面的修改中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; element open, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>您对最终页面的修改中有未闭合的 &lt;%1&gt; 元素，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;a&quot; in English, as script.</extracomment>
        <translation>您对最终页面的修改中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves an &lt;%1&gt; tag unfinished, so the in-page message box will not work.</source>
        <extracomment>%1 is the name of an HTML element that takes &quot;an&quot; in English, as iframe.</extracomment>
        <translation>您对最终页面的修改中有未写完的 &lt;%1&gt; 标签，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves a comment (&lt;!--) open, so the in-page message box will not work.</source>
        <translation>您对最终页面的修改中有未闭合的注释（&lt;!--），因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page leaves its markup unfinished, so the in-page message box will not work.</source>
        <translation>您对最终页面的修改中的标记没有写完，因此页内提示框将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page holds an element of its own with the id %1, so the exit pop-up will not work.</source>
        <extracomment>%1 is the id of one of the page&apos;s own elements, MainBody or ExitDive.</extracomment>
        <translation>您对最终页面的修改中自己的元素使用了 id %1，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page ends the text that the new page travels in, so the exit pop-up will not work.</source>
        <translation>您对最终页面的修改提前结束了承载新页面的文本，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page puts an element of its own into ExitDive, so the exit pop-up will not work.</source>
        <translation>您对最终页面的修改向 ExitDive 中放入了自己的元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page closes a &lt;div&gt; element that it did not open, so the exit pop-up will not work.</source>
        <translation>您对最终页面的修改关闭了一个并非由它打开的 &lt;div&gt; 元素，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page gives the page an onbeforeunload of its own, so the exit pop-up will not work.</source>
        <translation>您对最终页面的修改为页面设置了自己的 onbeforeunload，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline scripts, so the exit pop-up will not work.</source>
        <translation>您对最终页面的修改声明了禁止内联脚本的 Content-Security-Policy，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page declares a Content-Security-Policy that forbids inline styles, so the in-page message box will show without its own look.</source>
        <translation>您对最终页面的修改声明了禁止内联样式的 Content-Security-Policy，因此页内提示框将无法以其自身的样式显示。</translation>
    </message>
    <message>
        <source>Your edit of the finished page has a script that uses %1, so the exit pop-up may not work.</source>
        <extracomment>%1 is the name that the script uses: PreventExitPop, ExitPop or onbeforeunload.</extracomment>
        <translation>您对最终页面的修改中有使用 %1 的脚本，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>Your edit of the finished page changes the exit pop-up&apos;s own code, so the exit pop-up may not work.</source>
        <translation>您对最终页面的修改改动了挽留弹窗自身的代码，因此挽留弹窗可能无法正常工作。</translation>
    </message>
    <message>
        <source>The sales page head hides the page&apos;s charset label from browsers, so they may show its characters wrongly.</source>
        <translation>销售页 head 部分对浏览器隐藏了页面的字符集声明，因此浏览器可能会错误地显示页面中的字符。</translation>
    </message>
    <message>
        <source>The page no longer holds the exit pop-up.</source>
        <translation>页面中已不再包含挽留弹窗。</translation>
    </message>
    <message>
        <source>The page is no longer built the way the exit pop-up needs, so it will not work.</source>
        <translation>页面的结构已不再符合挽留弹窗的要求，因此挽留弹窗将无法正常工作。</translation>
    </message>
    <message>
        <source>The page is too complex to check (elements nested more than %1 deep), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the deepest nesting checked, as 512.</extracomment>
        <translation>页面过于复杂，无法检查（元素嵌套超过 %1 层），因此未检查挽留弹窗能否正常工作。</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 MiB of memory to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the memory the check may take, in MiB, as 20.</extracomment>
        <translation>页面过于复杂，无法检查（读取需要超过 %1 MiB 内存），因此未检查挽留弹窗能否正常工作。</translation>
    </message>
    <message>
        <source>The page is too complex to check (more than %1 seconds to read), so whether the exit pop-up works was not checked.</source>
        <extracomment>%1 is the time the check may take, in seconds, as 0.4.</extracomment>
        <translation>页面过于复杂，无法检查（读取需要超过 %1 秒），因此未检查挽留弹窗能否正常工作。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReadPageFile</name>
    <message>
        <source>Reading %1...</source>
        <extracomment>%1 is the name of the page file being read.</extracomment>
        <translation>正在读取 %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>打开页面文件</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2. Its former contents are kept in &quot;%3&quot;, hidden</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop, and %3 the path of the hidden copy of the file&apos;s former contents. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法写入文件“%1”。%2。该文件原先的内容保存在隐藏文件“%3”中</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a folder, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件“%1”。它是文件夹，不是普通文件</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a named pipe, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件“%1”。它是命名管道，不是普通文件</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a device, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件“%1”。它是设备，不是普通文件</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is a socket, not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件“%1”。它是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. It is not a regular file</source>
        <extracomment>%1 is the path of what the user chose to save to. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件“%1”。它不是普通文件</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is the file&apos;s path, %2 the system&apos;s reason, in the user&apos;s language and without its full stop. No full stop at the end: the error box adds it.</extracomment>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation>出品方：</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>保留所有权利。</translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation>Copyright © 2026</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TInPageOptionsDialog</name>
    <message>
        <source>In-page box options</source>
        <translation>页内提示框选项</translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation>显示频率(&amp;O)：</translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation>每次浏览页面时</translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation>每次访问仅一次</translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation>每隔几天一次</translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation>间隔天数(&amp;D)：</translation>
    </message>
    <message>
        <source> days</source>
        <translation> 天</translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation>距顶部边缘(&amp;T)：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation>宽限时间(&amp;G)：</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>延迟(&amp;Y)：</translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation>触摸屏：快速向上回滑(&amp;F)</translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation>触摸屏：第一次按“返回”时显示提示框而不离开(&amp;B)</translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation>按钮文字(&amp;C)：</translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation>按钮链接(&amp;L)：</translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation>无：按钮只关闭提示框</translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation>通知页面自身的统计分析（valedix:shown 和 valedix:closed 事件）(&amp;E)</translation>
    </message>
    <message>
        <source>none: in the page&apos;s language (OK, Aceptar, ОК, 确定…)</source>
        <translation>无：使用页面的语言（OK、Aceptar、ОК、确定…）</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation>Valedix Pro 升级优惠</translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation>请在此输入初始弹窗中显示的文字。仅限纯文本，除换行外不支持任何格式。</translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation>弹窗消息</translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation>访客即将离开时，也在页面内显示此消息</translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation>页内提示框选项...</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation>请将主 HTML 销售页的标题（&lt;title&gt; 与 &lt;/title&gt; 标签之间的文字）复制并粘贴到这里：</translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation>销售页标题</translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation>从已保存的 HTML 页面填入销售页的标题、head 部分和正文</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>打开页面文件...</translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation>可选：将销售页正文之前的全部内容（从 &lt;!DOCTYPE&gt; 到 &lt;body&gt; 标签）粘贴到这里，让页面保留原有的样式和设置：</translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation>销售页 head 部分</translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation>请将主销售页 &lt;body&gt; 与 &lt;/body&gt; 标签之间的全部内容复制并粘贴到这里。可以是任何 HTML 代码，与其他网页一样。</translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation>销售页正文</translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation>清空输入框</translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation>从剪贴板粘贴</translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation>请选择以下一项：</translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation>请在此填写新 HTML 页面的标题：</translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation>请在此填写新 HTML 页面的正文：</translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation>弹窗后面的同一页面</translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation>弹窗后面保留同一个 HTML 页面</translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation>挽留弹窗后面加载新的 HTML 页面</translation>
    </message>
    <message>
        <source>New page title</source>
        <translation>新页面标题</translation>
    </message>
    <message>
        <source>New page body</source>
        <translation>新页面正文</translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation>从已保存的 HTML 页面填入新页面的标题和正文</translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation>打开页面文件...</translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation>使用“复制到剪贴板”按钮复制全部代码，然后粘贴到您常用的 HTML 编辑器中。也可以使用“保存为 HTM 文件...”按钮直接保存整个页面，再上传到您的服务器。</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation>最终页面</translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation>保存为 HTM 文件...</translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation>在浏览器中显示最终页面</translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation>在浏览器中预览</translation>
    </message>
</context>
<context>
    <name>valedix::TInPageOptionsDialog</name>
    <message>
        <source>The link must be a web address that starts with http:// or https:// and has no spaces, such as https://www.example.com/offer.html. Leave it empty for a button that only closes the box.</source>
        <translation>链接必须是以 http:// 或 https:// 开头且不含空格的网址，例如 https://www.example.com/offer.html。如果按钮只需关闭提示框，请留空。</translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation>HTML 文档 (*.htm *.html)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation>弹窗消息</translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation>页内提示框选项</translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation>销售页正文</translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation>弹窗后面的页面</translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation>生成(&amp;P) &gt;</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation>第 %1 步</translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation>标题中含有西欧语言（Windows-1252）编码中没有的字符，因此整个页面以 UTF-8 保存。</translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation>文件按页面声明的西欧语言（Windows-1252）编码保存；剪贴板上的副本则声明为 UTF-8，因为编辑器通常会以 UTF-8 保存粘贴进去的内容。</translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation>打开页面文件</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation>此页面由 Valedix 生成：其中的消息、销售页以及弹窗后面的新页面都已回到各自的输入框中。</translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation>此页面由 Valedix 生成：其中的消息和销售页（弹窗后面是同一页面）都已回到各自的输入框中。</translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation>该页面曾被手动修改，无法恢复%1。</translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation>您修改过最终页面，而输入框的内容在页面生成后也有了变化。要根据输入框重新生成页面，替换您的修改吗？</translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation>替换我的修改(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation>保留我的修改(&amp;K)</translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation>上次的工作已恢复到各输入框中。清空所有输入框，从空白页面重新开始。</translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation>无法将您的工作保存到“%1”。</translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation>要清空所有输入框并从第 1 步重新开始吗？</translation>
    </message>
</context>
</TS>

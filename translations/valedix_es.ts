<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BoxText</name>
    <message>
        <source>The text holds characters that Windows-1252 has no bytes for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorDisplay</name>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReadPageFile</name>
    <message>
        <source>Reading %1...</source>
        <extracomment>%1 is the name of the page file being read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.valedix.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brought to you by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valedix Software Ltd.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valedix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInPageOptionsDialog</name>
    <message>
        <source>In-page box options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How &amp;often:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every page view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once per visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once every few days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Days between:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top edge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grace period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch screens: a quick &amp;flick back up toward the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch screens: the first &amp;Back shows the box instead of leaving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button &amp;caption:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button &amp;link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: the button closes the box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell the page&apos;s own analytics (&amp;events valedix:shown and valedix:closed)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Valedix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valedix Pro upgrade offer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the text here that you wish to show in the initial popup box. This is text only so there is no formatting except line brakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-up message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also show this message inside the page when a visitor is about to leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-page box options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStep2</name>
    <message>
        <source>Copy and paste the title of your main HTML sales page from between the &lt;title&gt; and &lt;/title&gt; tags here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the sales page title, head and body from a saved HTML page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional: paste everything before the body of your sales page here, from &lt;!DOCTYPE&gt; to the &lt;body&gt; tag, so that the page keeps its styles and settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales page head</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStep3</name>
    <message>
        <source>Copy and paste everything from between the &lt;body&gt; and &lt;/body&gt; tags of your main sales page. This can be any HTML you want just as you would with any other web page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales page body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear text box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStep4</name>
    <message>
        <source>Please select one of the options below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place your new HTML page title here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place your new HTML page body here:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same page behind the pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this option if you wish your same html page to remain behind the popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this if you wish to have new HTML load on the page behind your exit popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New page title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New page body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the new page title and body from a saved HTML page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page file...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStep5</name>
    <message>
        <source>Use the &quot;Copy to Clipboard&quot; button to copy all code and then paste it into your favorite HTML editor. You can also use the &quot;Save to HTML File...&quot; button to simply save the entire page which you can then upload to your server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QLabel { background-color: #fff4ce; border: 1px solid #e0b84c; color: #4a3800; padding-left: 6px; padding-right: 6px; }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to HTM file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the finished page in the web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview in Browser</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>valedix::TMainForm</name>
    <message>
        <source>HTML documents (*.htm *.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pop-up message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the in-page box&apos;s options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sales page body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page behind the pop-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Produce &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1.</source>
        <extracomment>The caption on the tab of a step of the wizard; %1 is its number, 1 to 5.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title has characters that Western European (Windows-1252) lacks, so the whole page is saved as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is saved in Western European (Windows-1252), as the page says; the copy on the clipboard says UTF-8, as editors save what is pasted into them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open page file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page and the new page behind the pop-up are back in their boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This page was made with Valedix: its message, its sales page (the same page behind the pop-up) are back in their boxes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was changed by hand, and %1 could not be read back.</source>
        <extracomment>%1 lists what was lost, such as &quot;the pop-up message and the sales page body&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You edited the finished page, and the boxes have changed since it was made. Make it again from the boxes, replacing your edits?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace my edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep my edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start afresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your work from last time is back in the boxes. Clear them all and start with an empty page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep your work in &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear every box and start again at step 1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

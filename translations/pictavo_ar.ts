<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AccessibleScene</name>
    <message>
        <source>Play area</source>
        <translation>منطقة اللعب</translation>
    </message>
    <message>
        <source>The arrow keys, Page Up and Page Down choose a sticker; Enter or Space picks it up and puts it down; Esc puts it back.</source>
        <translation>تختار مفاتيح الأسهم وPage Up وPage Down ملصقًا؛ يلتقطه Enter أو المسافة ويضعه؛ ويعيده Esc إلى مكانه.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>apple</source>
        <translation>تفاحة</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>طماطم</translation>
    </message>
    <message>
        <source>pumpkin</source>
        <translation>يقطينة</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>كمثرى</translation>
    </message>
    <message>
        <source>left arm, yellow glove</source>
        <translation>الذراع اليسرى، قفاز أصفر</translation>
    </message>
    <message>
        <source>right arm, yellow glove</source>
        <translation>الذراع اليمنى، قفاز أصفر</translation>
    </message>
    <message>
        <source>left arm, white glove</source>
        <translation>الذراع اليسرى، قفاز أبيض</translation>
    </message>
    <message>
        <source>right arm, white glove</source>
        <translation>الذراع اليمنى، قفاز أبيض</translation>
    </message>
    <message>
        <source>left arm, frog hand</source>
        <translation>الذراع اليسرى، يد ضفدع</translation>
    </message>
    <message>
        <source>right arm, frog hand</source>
        <translation>الذراع اليمنى، يد ضفدع</translation>
    </message>
    <message>
        <source>right arm, showing muscles</source>
        <translation>الذراع اليمنى، يُظهر العضلات</translation>
    </message>
    <message>
        <source>left arm, showing muscles</source>
        <translation>الذراع اليسرى، يُظهر العضلات</translation>
    </message>
    <message>
        <source>left ear</source>
        <translation>الأذن اليسرى</translation>
    </message>
    <message>
        <source>right ear</source>
        <translation>الأذن اليمنى</translation>
    </message>
    <message>
        <source>right eyebrow, grey and bushy</source>
        <translation>الحاجب الأيمن، رمادي وكثيف</translation>
    </message>
    <message>
        <source>left eyebrow, grey and bushy</source>
        <translation>الحاجب الأيسر، رمادي وكثيف</translation>
    </message>
    <message>
        <source>right eyebrow, thin black arch</source>
        <translation>الحاجب الأيمن، قوس أسود رفيع</translation>
    </message>
    <message>
        <source>left eyebrow, thin black arch</source>
        <translation>الحاجب الأيسر، قوس أسود رفيع</translation>
    </message>
    <message>
        <source>right eyebrow, long black and red</source>
        <translation>الحاجب الأيمن، طويل، أسود وأحمر</translation>
    </message>
    <message>
        <source>left eyebrow, long black and red</source>
        <translation>الحاجب الأيسر، طويل، أسود وأحمر</translation>
    </message>
    <message>
        <source>right eyebrow, black and fuzzy</source>
        <translation>الحاجب الأيمن، أسود وناعم</translation>
    </message>
    <message>
        <source>left eyebrow, black and fuzzy</source>
        <translation>الحاجب الأيسر، أسود وناعم</translation>
    </message>
    <message>
        <source>left eye, pink lid and lashes</source>
        <translation>العين اليسرى، جفن وردي ورموش</translation>
    </message>
    <message>
        <source>right eye, pink lid and lashes</source>
        <translation>العين اليمنى، جفن وردي ورموش</translation>
    </message>
    <message>
        <source>left eye, blue rim</source>
        <translation>العين اليسرى، حافة زرقاء</translation>
    </message>
    <message>
        <source>right eye, blue rim</source>
        <translation>العين اليمنى، حافة زرقاء</translation>
    </message>
    <message>
        <source>left eye, tall oval</source>
        <translation>العين اليسرى، بيضاوية طويلة</translation>
    </message>
    <message>
        <source>right eye, tall oval</source>
        <translation>العين اليمنى، بيضاوية طويلة</translation>
    </message>
    <message>
        <source>left eye, small oval</source>
        <translation>العين اليسرى، بيضاوية صغيرة</translation>
    </message>
    <message>
        <source>right eye, small oval</source>
        <translation>العين اليمنى، بيضاوية صغيرة</translation>
    </message>
    <message>
        <source>left eye, green lid</source>
        <translation>العين اليسرى، جفن أخضر</translation>
    </message>
    <message>
        <source>right eye, green lid</source>
        <translation>العين اليمنى، جفن أخضر</translation>
    </message>
    <message>
        <source>left eye, heavy black lid</source>
        <translation>العين اليسرى، جفن أسود ثقيل</translation>
    </message>
    <message>
        <source>right eye, heavy black lid</source>
        <translation>العين اليمنى، جفن أسود ثقيل</translation>
    </message>
    <message>
        <source>left eye, slanting black lid</source>
        <translation>العين اليسرى، جفن أسود مائل</translation>
    </message>
    <message>
        <source>right eye, slanting black lid</source>
        <translation>العين اليمنى، جفن أسود مائل</translation>
    </message>
    <message>
        <source>two eyes and a grey nose</source>
        <translation>عينان وأنف رمادي</translation>
    </message>
    <message>
        <source>left eye, blue lid</source>
        <translation>العين اليسرى، جفن أزرق</translation>
    </message>
    <message>
        <source>right eye, blue lid</source>
        <translation>العين اليمنى، جفن أزرق</translation>
    </message>
    <message>
        <source>left eye, lashes and blue iris</source>
        <translation>العين اليسرى، رموش وقزحية زرقاء</translation>
    </message>
    <message>
        <source>right eye, lashes and blue iris</source>
        <translation>العين اليمنى، رموش وقزحية زرقاء</translation>
    </message>
    <message>
        <source>round eye, big pupil</source>
        <translation>عين مستديرة، بؤبؤ كبير</translation>
    </message>
    <message>
        <source>round eye, ring pupil</source>
        <translation>عين مستديرة، بؤبؤ حلقي</translation>
    </message>
    <message>
        <source>wide smiling mouth</source>
        <translation>فم واسع مبتسم</translation>
    </message>
    <message>
        <source>lopsided open mouth</source>
        <translation>فم مفتوح مائل</translation>
    </message>
    <message>
        <source>orange nose and buck-toothed smile</source>
        <translation>أنف برتقالي وابتسامة بأسنان أرنب</translation>
    </message>
    <message>
        <source>big grin with two teeth</source>
        <translation>ابتسامة عريضة بسنّين</translation>
    </message>
    <message>
        <source>open mouth with a row of teeth</source>
        <translation>فم مفتوح بصف من الأسنان</translation>
    </message>
    <message>
        <source>simple smile line</source>
        <translation>خط ابتسامة بسيط</translation>
    </message>
    <message>
        <source>red triangle nose</source>
        <translation>أنف أحمر مثلث</translation>
    </message>
    <message>
        <source>big brown nose</source>
        <translation>أنف بني كبير</translation>
    </message>
    <message>
        <source>round orange nose</source>
        <translation>أنف برتقالي مستدير</translation>
    </message>
    <message>
        <source>round red nose</source>
        <translation>أنف أحمر مستدير</translation>
    </message>
    <message>
        <source>round grey nose</source>
        <translation>أنف رمادي مستدير</translation>
    </message>
    <message>
        <source>pig snout</source>
        <translation>أنف خنزير</translation>
    </message>
    <message>
        <source>orange bulb nose</source>
        <translation>أنف برتقالي منتفخ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>A toy for children: give a cartoon fruit a face with picture stickers.
F1 in the window opens its help page. The options of every Qt program, such as
-platform, are accepted too.</source>
        <translation>لعبة للأطفال: أعطِ فاكهة مرسومة وجهًا بملصقات مصوّرة.
يفتح F1 في النافذة صفحة المساعدة. وتُقبل أيضًا خيارات أي برنامج Qt
مثل -platform.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>يعرض هذه المساعدة وينتهي.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>يعرض الإصدار وينتهي.</translation>
    </message>
    <message>
        <source>Open the settings for grown-ups at start, once the grown-ups&apos; question is answered.</source>
        <translation>يفتح إعدادات الكبار عند البدء، بعد الإجابة عن سؤال الكبار.</translation>
    </message>
    <message>
        <source>%1 For this run: %2.</source>
        <translation>%1 لهذا التشغيل: %2.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>قيمة</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--%1=%2: the value must be %3.</source>
        <translation>--%1=%2: يجب أن تكون القيمة %3.</translation>
    </message>
    <message>
        <source>%1 and %2 cannot both be given.</source>
        <translation>لا يمكن إعطاء %1 و%2 معًا.</translation>
    </message>
    <message>
        <source>Usage: pictavo [options] [PICTURE.png]</source>
        <translation>الاستخدام: pictavo [خيارات] [PICTURE.png]</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>المعطيات:</translation>
    </message>
    <message>
        <source>A picture saved with Ctrl+S, to start with it in the scene.</source>
        <translation>رسمة محفوظة بـ Ctrl+S، للبدء بها.</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <source>the folder %1 cannot be made, because %2 is a file</source>
        <translation>لا يمكن إنشاء المجلد %1 لأن %2 ملف</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>لا يمكن إنشاء المجلد %1 (%2)</translation>
    </message>
</context>
<context>
    <name>GateQuestion</name>
    <message>
        <source>three</source>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>four</source>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>five</source>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>six</source>
        <translation>ستة</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>سبعة</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ثمانية</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>تسعة</translation>
    </message>
    <message>
        <source>Grown-ups: what is %1 times %2?</source>
        <translation>للكبار: كم يساوي %1 ضرب %2؟</translation>
    </message>
</context>
<context>
    <name>LastPicture</name>
    <message>
        <source>%1 cannot be read (%2); the last picture is not brought back.</source>
        <translation>لا يمكن قراءة %1 (%2)؛ لن تعود آخر صورة.</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>%1 %2; the last picture is not brought back.</source>
        <translation>%1 %2؛ لن تعود آخر صورة.</translation>
    </message>
    <message>
        <source>%1; the last picture is not kept.</source>
        <translation>%1؛ لن تُحفظ آخر صورة.</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2); the last picture is not kept.</source>
        <translation>لا يمكن الكتابة في %1 (%2)؛ لن تُحفظ آخر صورة.</translation>
    </message>
</context>
<context>
    <name>PictureGallery</name>
    <message>
        <source>The pictures folder %1 cannot be read (%2).</source>
        <translation>لا يمكن قراءة مجلد الصور %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Portrait</name>
    <message>
        <source>the file %1 cannot be written</source>
        <translation>لا يمكن الكتابة في الملف %1</translation>
    </message>
    <message>
        <source>the printer %1 cannot be used</source>
        <translation>لا يمكن استخدام الطابعة %1</translation>
    </message>
    <message>
        <source>the printer %1 did not take the page</source>
        <translation>لم تقبل الطابعة %1 الصفحة</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to (%2)</source>
        <translation>لا يمكن الكتابة في المجلد %1 (%2)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>SavedPictureFile</name>
    <message>
        <source>is cut short</source>
        <translation>مقطوع</translation>
    </message>
    <message>
        <source>is damaged</source>
        <translation>تالف</translation>
    </message>
    <message>
        <source>is not a PNG image</source>
        <translation>ليس صورة PNG</translation>
    </message>
    <message>
        <source>holds a Pictavo picture that is too large to read</source>
        <translation>يحوي صورة Pictavo أكبر من أن تُقرأ</translation>
    </message>
    <message>
        <source>holds two Pictavo pictures</source>
        <translation>يحوي صورتَي Pictavo</translation>
    </message>
    <message>
        <source>is not a picture saved by Pictavo</source>
        <translation>ليس صورة حفظها Pictavo</translation>
    </message>
    <message>
        <source>is a folder, not a picture</source>
        <translation>مجلد وليس صورة</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>is too large to be a picture saved by Pictavo</source>
        <translation>أكبر من أن يكون صورة حفظها Pictavo</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>لا يمكن قراءته (%1)</translation>
    </message>
</context>
<context>
    <name>SceneStateFile</name>
    <message>
        <source>is empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>is too large to be a Pictavo picture</source>
        <translation>أكبر من أن يكون صورة Pictavo</translation>
    </message>
    <message>
        <source>is not a Pictavo picture</source>
        <translation>ليس صورة Pictavo</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>مقطوع</translation>
    </message>
    <message>
        <source>was written by a newer version of Pictavo</source>
        <translation>كتبه إصدار أحدث من Pictavo</translation>
    </message>
    <message>
        <source>has a background that is not 1 to 4</source>
        <translation>فيه خلفية ليست من 1 إلى 4</translation>
    </message>
    <message>
        <source>has a line (%1) that is not a sticker&apos;s place</source>
        <translation>فيه سطر (%1) ليس مكان ملصق</translation>
    </message>
    <message>
        <source>does not name the background and every sticker</source>
        <translation>لا يذكر الخلفية وكل ملصق</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>the full path of a folder, or nothing for the default</source>
        <translation>المسار الكامل لمجلد، أو لا شيء للافتراضي</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a number of %1 from %2 to %3</source>
        <translation>عدد %1 من %2 إلى %3</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The language of the toy&apos;s words, for children and grown-ups alike. A change applies when the toy is next started.</source>
        <translation>لغة كلمات اللعبة، للأطفال والكبار معًا. يسري التغيير عند تشغيل اللعبة في المرة القادمة.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>لغة سطح المكتب</translation>
    </message>
    <message>
        <source>code</source>
        <translation>رمز</translation>
    </message>
    <message>
        <source>nothing for the desktop&apos;s language, or %1</source>
        <translation>لا شيء للغة سطح المكتب، أو %1</translation>
    </message>
    <message>
        <source>The web site</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>What “More games”, the banner and the link under the fruit do.</source>
        <translation>ما يفعله «ألعاب أخرى» واللافتة والرابط تحت الفاكهة.</translation>
    </message>
    <message>
        <source>Open the web site</source>
        <translation>افتح الموقع</translation>
    </message>
    <message>
        <source>Ask a grown-up first</source>
        <translation>اسأل أحد الكبار أولًا</translation>
    </message>
    <message>
        <source>Never open it</source>
        <translation>لا تفتحه أبدًا</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>What Ctrl+P does: it prints the picture through the system&apos;s print dialog.</source>
        <translation>ما يفعله Ctrl+P: يطبع الصورة عبر نافذة الطباعة في النظام.</translation>
    </message>
    <message>
        <source>Open the print dialog</source>
        <translation>افتح نافذة الطباعة</translation>
    </message>
    <message>
        <source>Ask a grown-up before printing</source>
        <translation>اسأل أحد الكبار قبل الطباعة</translation>
    </message>
    <message>
        <source>Never print</source>
        <translation>لا تطبع أبدًا</translation>
    </message>
    <message>
        <source>Where pictures are saved</source>
        <translation>مكان حفظ الصور</translation>
    </message>
    <message>
        <source>The folder that Ctrl+S saves each picture into, as a PNG file.</source>
        <translation>المجلد الذي يحفظ فيه Ctrl+S كل صورة كملف PNG.</translation>
    </message>
    <message>
        <source>Keep the last picture for next time</source>
        <translation>احتفظ بآخر صورة للمرة القادمة</translation>
    </message>
    <message>
        <source>The face made last is written down and comes back with the first undo (Ctrl+Z) after the next start.</source>
        <translation>يُكتب آخر وجه صُنع ويعود مع أول تراجع (Ctrl+Z) بعد التشغيل التالي.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>احتفظ بها</translation>
    </message>
    <message>
        <source>Keep nothing (nothing is written)</source>
        <translation>لا تحتفظ بشيء (لا يُكتب شيء)</translation>
    </message>
    <message>
        <source>Keep the last picture for next time, for this run.</source>
        <translation>احتفظ بآخر صورة للمرة القادمة، لهذا التشغيل.</translation>
    </message>
    <message>
        <source>Keep no picture and write nothing, for this run.</source>
        <translation>لا تحتفظ بأي صورة ولا تكتب شيئًا، لهذا التشغيل.</translation>
    </message>
    <message>
        <source>Carry stickers with a click</source>
        <translation>حرّك الملصقات بنقرة</translation>
    </message>
    <message>
        <source>For a child who cannot hold a button down while moving: a click picks a sticker up, it follows the mouse, the next click puts it down.</source>
        <translation>لطفل لا يستطيع إبقاء الزر مضغوطًا أثناء التحريك: نقرة تلتقط الملصق فيتبع الفأرة، والنقرة التالية تضعه.</translation>
    </message>
    <message>
        <source>A click picks up, the next puts down</source>
        <translation>نقرة تلتقط والتالية تضع</translation>
    </message>
    <message>
        <source>Drag with a button held (as usual)</source>
        <translation>اسحب مع ضغط الزر (كالمعتاد)</translation>
    </message>
    <message>
        <source>A click picks a sticker up and the next click puts it down, for this run.</source>
        <translation>نقرة تلتقط الملصق والنقرة التالية تضعه، لهذا التشغيل.</translation>
    </message>
    <message>
        <source>Play with switches</source>
        <translation>اللعب بالمفاتيح</translation>
    </message>
    <message>
        <source>For a child who plays with big switches that send Space and Enter. A highlight goes round the kinds of sticker and the buttons, then the stickers, then the places on the fruit. With one switch it moves on by itself and Space chooses; with two, Space moves it on and Enter chooses.</source>
        <translation>لطفل يلعب بمفاتيح كبيرة ترسل المسافة وEnter. يمرّ تمييز على أنواع الملصقات والأزرار، ثم على الملصقات، ثم على الأماكن فوق الفاكهة. مع مفتاح واحد يتقدّم وحده وتختار المسافة؛ ومع مفتاحين تحرّكه المسافة ويختار Enter.</translation>
    </message>
    <message>
        <source>No switches (as usual)</source>
        <translation>بلا مفاتيح (كالمعتاد)</translation>
    </message>
    <message>
        <source>One switch</source>
        <translation>مفتاح واحد</translation>
    </message>
    <message>
        <source>Two switches</source>
        <translation>مفتاحان</translation>
    </message>
    <message>
        <source>Time on each item with one switch</source>
        <translation>المدة على كل عنصر مع مفتاح واحد</translation>
    </message>
    <message>
        <source>How long the highlight stays on each item before it moves on by itself, in seconds. A child who needs longer to press the switch needs more.</source>
        <translation>كم يبقى التمييز على كل عنصر قبل أن يتقدّم وحده، بالثواني. الطفل الذي يحتاج وقتًا أطول للضغط يحتاج أكثر.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>الأصوات</translation>
    </message>
    <message>
        <source>A soft sound when a sticker is picked up and put down, a whoosh for “Clean Up” and a boing for “Change cartoon”.</source>
        <translation>صوت ناعم حين يُرفع الملصق ويوضع، وصوت «ووش» لـ«رتّب» وصوت «بوينغ» لـ«غيّر الرسمة».</translation>
    </message>
    <message>
        <source>Play sounds</source>
        <translation>شغّل الأصوات</translation>
    </message>
    <message>
        <source>No sounds (as usual)</source>
        <translation>بلا أصوات (كالمعتاد)</translation>
    </message>
    <message>
        <source>Play the toy&apos;s sounds, for this run.</source>
        <translation>شغّل أصوات اللعبة، لهذا التشغيل.</translation>
    </message>
    <message>
        <source>Play no sounds, for this run.</source>
        <translation>بلا أصوات، لهذا التشغيل.</translation>
    </message>
    <message>
        <source>The saved pictures</source>
        <translation>الصور المحفوظة</translation>
    </message>
    <message>
        <source>What Ctrl+O does: it shows the pictures saved with Ctrl+S, to open one again.</source>
        <translation>ما يفعله Ctrl+O: يعرض الصور المحفوظة بـ Ctrl+S، لفتح إحداها من جديد.</translation>
    </message>
    <message>
        <source>Show the pictures</source>
        <translation>اعرض الصور</translation>
    </message>
    <message>
        <source>Ask a grown-up before showing them</source>
        <translation>اسأل أحد الكبار قبل عرضها</translation>
    </message>
    <message>
        <source>Never show them</source>
        <translation>لا تعرضها أبدًا</translation>
    </message>
    <message>
        <source>Say the stickers&apos; names</source>
        <translation>قل أسماء الملصقات</translation>
    </message>
    <message>
        <source>Each sticker a child picks up has its name said aloud (“nose”), in the toy&apos;s language, by the computer&apos;s speech service. Nothing is said while a screen reader runs: it says the names itself.</source>
        <translation>كل ملصق يلتقطه الطفل يُقال اسمه بصوت عالٍ («أنف»)، بلغة اللعبة، عبر خدمة النطق في الحاسوب. لا يُقال شيء أثناء عمل قارئ الشاشة: فهو يقول الأسماء بنفسه.</translation>
    </message>
    <message>
        <source>Say the names</source>
        <translation>قل الأسماء</translation>
    </message>
    <message>
        <source>Say nothing (as usual)</source>
        <translation>لا تقل شيئًا (كالمعتاد)</translation>
    </message>
    <message>
        <source>Say each sticker&apos;s name when it is picked up, for this run.</source>
        <translation>قل اسم كل ملصق عند التقاطه، في هذا التشغيل.</translation>
    </message>
    <message>
        <source>Say no names, for this run.</source>
        <translation>لا تقل أي اسم، في هذا التشغيل.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>is a folder, not a file</source>
        <translation>مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>is not a plain file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>لا يمكن قراءته (%1)</translation>
    </message>
    <message>
        <source>is too large to be a settings file</source>
        <translation>أكبر من أن يكون ملف إعدادات</translation>
    </message>
    <message>
        <source>is not a text file</source>
        <translation>ليس ملفًا نصيًا</translation>
    </message>
    <message>
        <source>(a value that is not text)</source>
        <translation>(قيمة ليست نصًا)</translation>
    </message>
    <message>
        <source>%1: %2=%3 is not accepted (%4)</source>
        <translation>%1: القيمة %2=%3 غير مقبولة (%4)</translation>
    </message>
    <message>
        <source>%1; the file locks nothing</source>
        <translation>%1؛ لا يقفل الملف شيئًا</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true أو false</translation>
    </message>
    <message>
        <source>%1; none of its settings are used</source>
        <translation>%1؛ لا يُستخدم أي من إعداداته</translation>
    </message>
    <message>
        <source>cannot be read (no room for a working copy: %1); none of its settings are used</source>
        <translation>لا يمكن قراءته (لا مكان لنسخة عمل: %1)؛ لا يُستخدم أي من إعداداته</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>لا يمكن الكتابة في %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the group has no closing ]</source>
        <translation>%1: المجموعة بلا ] للإغلاق</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); did you mean %2=%3?</source>
        <translation>%1: ليس إعدادًا (لا يوجد =)؛ هل تقصد %2=%3؟</translation>
    </message>
    <message>
        <source>%1: not a setting (no =); the line is left out</source>
        <translation>%1: ليس إعدادًا (لا يوجد =)؛ يُتجاهل السطر</translation>
    </message>
    <message>
        <source>%1 in [%2] is not read; settings belong in [General]</source>
        <translation>لا يُقرأ %1 في [%2]؛ مكان الإعدادات هو [General]</translation>
    </message>
    <message>
        <source>%1: only a system-wide file can lock settings</source>
        <translation>%1: لا يقفل الإعدادات إلا ملف للنظام كله</translation>
    </message>
    <message>
        <source>%1: not a setting; did you mean %2?</source>
        <translation>%1: ليس إعدادًا؛ هل تقصد %2؟</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the default</source>
        <translation>القيمة الافتراضية</translation>
    </message>
    <message>
        <source>%1; using %2</source>
        <translation>%1؛ يُستخدم %2</translation>
    </message>
    <message>
        <source>%1 is not a setting of this toy</source>
        <translation>%1 ليس إعدادًا لهذه اللعبة</translation>
    </message>
    <message>
        <source>%1=%2 is not accepted (%3)</source>
        <translation>القيمة %1=%2 غير مقبولة (%3)</translation>
    </message>
    <message>
        <source>%1 is fixed by %2</source>
        <translation>%1 مثبّت بواسطة %2</translation>
    </message>
    <message>
        <source>%1 is ignored: %2 fixes %3 to %4</source>
        <translation>يُتجاهل %1: يثبّت %2 قيمة %3 على %4</translation>
    </message>
</context>
<context>
    <name>Spoken names</name>
    <message>
        <source>arm</source>
        <translation>ذراع</translation>
    </message>
    <message>
        <source>frog hand</source>
        <translation>يد ضفدع</translation>
    </message>
    <message>
        <source>strong arm</source>
        <translation>ذراع قوية</translation>
    </message>
    <message>
        <source>ear</source>
        <translation>أذن</translation>
    </message>
    <message>
        <source>eyebrow</source>
        <translation>حاجب</translation>
    </message>
    <message>
        <source>eye</source>
        <translation>عين</translation>
    </message>
    <message>
        <source>two eyes</source>
        <translation>عينان</translation>
    </message>
    <message>
        <source>mouth</source>
        <translation>فم</translation>
    </message>
    <message>
        <source>nose and mouth</source>
        <translation>أنف وفم</translation>
    </message>
    <message>
        <source>nose</source>
        <translation>أنف</translation>
    </message>
    <message>
        <source>pig nose</source>
        <translation>أنف خنزير</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change cartoon</source>
        <translation>غيّر الرسمة</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>رتّب</translation>
    </message>
    <message>
        <source>More games</source>
        <translation>ألعاب أخرى</translation>
    </message>
</context>
<context>
    <name>pictavo::FolderField</name>
    <message>
        <source>Choose…</source>
        <translation>اختر…</translation>
    </message>
    <message>
        <source>Use the default</source>
        <translation>استخدم الافتراضي</translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryModel</name>
    <message>
        <source>picture of %1, the %2, one sticker on it</source>
        <translation>صورة من %1، %2 عليها ملصق واحد</translation>
    </message>
    <message numerus="yes">
        <source>picture of %1, the %2, %3 stickers on it</source>
        <translation>
            <numerusform>صورة من %1، %2، عدد الملصقات عليها: %3</numerusform>
            <numerusform>صورة من %1، %2، عدد الملصقات عليها: %3</numerusform>
            <numerusform>صورة من %1، %2، عدد الملصقات عليها: %3</numerusform>
            <numerusform>صورة من %1، %2، عدد الملصقات عليها: %3</numerusform>
            <numerusform>صورة من %1، %2، عدد الملصقات عليها: %3</numerusform>
            <numerusform>صورة من %1، %2، عدد الملصقات عليها: %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pictavo::GalleryView</name>
    <message>
        <source>Saved pictures</source>
        <translation>الصور المحفوظة</translation>
    </message>
    <message>
        <source>Your pictures</source>
        <translation>صورك</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>No pictures yet. Ctrl+S saves the picture you make, and it shows here.</source>
        <translation>لا توجد صور بعد. يحفظ Ctrl+S الصورة التي تصنعها، فتظهر هنا.</translation>
    </message>
</context>
<context>
    <name>pictavo::HelpWindow</name>
    <message>
        <source> (the default)</source>
        <translation> (الافتراضي)</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>The full path of a folder, such as &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</source>
        <translation>المسار الكامل لمجلد، مثل &lt;code&gt;/home/sam/Drawings&lt;/code&gt;.</translation>
    </message>
    <message>
        <source>Empty (the default): &lt;code&gt;%1&lt;/code&gt;</source>
        <translation>فارغ (الافتراضي): &lt;code&gt;%1&lt;/code&gt;</translation>
    </message>
    <message>
        <source>&lt;code&gt;%1&lt;/code&gt; to &lt;code&gt;%2&lt;/code&gt; %3, such as &lt;code&gt;%4&lt;/code&gt; (the default)</source>
        <translation>من &lt;code&gt;%1&lt;/code&gt; إلى &lt;code&gt;%2&lt;/code&gt; %3، مثل &lt;code&gt;%4&lt;/code&gt; (الافتراضي)</translation>
    </message>
    <message>
        <source>Pictavo help</source>
        <translation>مساعدة Pictavo</translation>
    </message>
</context>
<context>
    <name>pictavo::PictureOpening</name>
    <message>
        <source>The picture could not be opened: %1 %2.</source>
        <translation>تعذّر فتح الصورة: %1 %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::PortraitCommands</name>
    <message>
        <source>The picture could not be saved: %1.</source>
        <translation>تعذّر حفظ الصورة: %1.</translation>
    </message>
    <message>
        <source>The picture could not be printed: %1.</source>
        <translation>تعذّرت طباعة الصورة: %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::QtSoundPlayer</name>
    <message>
        <source>This computer has no sound output that the toy can reach.</source>
        <translation>لا يوجد في هذا الحاسوب مخرج للصوت تصل إليه اللعبة.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output cannot play the toy&apos;s sounds.</source>
        <translation>مخرج الصوت في الحاسوب لا يستطيع تشغيل أصوات اللعبة.</translation>
    </message>
    <message>
        <source>The computer&apos;s sound output stopped the toy&apos;s sounds.</source>
        <translation>أوقف مخرج الصوت في الحاسوب أصوات اللعبة.</translation>
    </message>
</context>
<context>
    <name>pictavo::SettingsWindow</name>
    <message>
        <source>Fixed for every account by %1.</source>
        <translation>مثبّت لكل الحسابات بواسطة %1.</translation>
    </message>
    <message>
        <source>Set for every account by %1; a choice here is yours alone.</source>
        <translation>مضبوط لكل الحسابات بواسطة %1؛ اختيارك هنا لك وحدك.</translation>
    </message>
    <message>
        <source>Each change applies at once and is kept for this account in %1.</source>
        <translation>يسري كل تغيير فورًا ويُحفظ لهذا الحساب في %1.</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1.
Nothing was changed.</source>
        <translation>تعذّر حفظ الإعدادات: %1.
لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>Settings for grown-ups</source>
        <translation>إعدادات الكبار</translation>
    </message>
    <message>
        <source>Set to %1 for this run by %2.</source>
        <translation>مضبوط على %1 لهذا التشغيل بواسطة %2.</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySounds</name>
    <message>
        <source>Sounds cannot be heard: %1</source>
        <translation>لا يمكن سماع الأصوات: %1</translation>
    </message>
    <message>
        <source>The toy&apos;s sound output cannot be loaded: %1</source>
        <translation>لا يمكن تحميل مخرج الصوت الخاص باللعبة: %1</translation>
    </message>
</context>
<context>
    <name>pictavo::ToySpeech</name>
    <message>
        <source>the toy&apos;s speech module cannot be loaded: %1</source>
        <translation>لا يمكن تحميل وحدة النطق في اللعبة: %1</translation>
    </message>
    <message>
        <source>Names cannot be heard: %1</source>
        <translation>لا يمكن سماع الأسماء: %1</translation>
    </message>
    <message>
        <source>A screen reader runs: it says the names, so the toy says none itself.</source>
        <translation>يعمل قارئ شاشة: فهو يقول الأسماء، لذا لا تقول اللعبة أيًّا منها.</translation>
    </message>
    <message>
        <source>the speech service cannot be reached (%1).</source>
        <translation>لا يمكن الوصول إلى خدمة النطق (%1).</translation>
    </message>
    <message>
        <source>the speech service stopped answering.</source>
        <translation>توقفت خدمة النطق عن الاستجابة.</translation>
    </message>
    <message>
        <source>no voice on this computer speaks %1.</source>
        <translation>لا يوجد صوت على هذا الحاسوب يتحدث %1.</translation>
    </message>
</context>
<context>
    <name>pictavo::TryItRow</name>
    <message>
        <source>Try it</source>
        <translation>جرّب</translation>
    </message>
</context>
<context>
    <name>pictavo::WindowScanning</name>
    <message>
        <source>My pictures</source>
        <translation>صوري</translation>
    </message>
</context>
</TS>

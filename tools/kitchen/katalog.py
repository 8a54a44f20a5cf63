"""The fridge's food catalogue: the foods of each category, with the level
that unlocks the category. The categories themselves (their names, the
words of the kitchen's objects and how many foods each holds, in the
game's category order) are care/HranaKategorije.inc, which the C++ shares:
KATEGORIJE joins the two, (name, word, level, foods) per category.

A food: (picture name, how it is paid, price, energy, names). How it is
paid: "c" coins, "d" diamonds, "v" a rewarded video (no price). The energy
fills her hunger meter (0 to 100) and gives as many experience points.
Names are in the order of tools/texts/generate.py's LANGUAGES:
en fr es ru pt de ar nl tr da it vi ms id th pl sr hr zh no sv ja cs ko hu ro fi

The economy: she starts with 1800 coins and 80 diamonds. Cheap foods fill
little, dear ones a lot and give more experience; each shelf has one
diamond food (the most filling) and one free for a video. Fast food and
meals fill more per coin than drinks, sweets are dear for what they fill.
"""
import os
import re

# The first text index of the food names among the item texts
# (Lokalizacija/Items); food k of the catalogue (counted over all
# categories in order) is text PRVI_TEKST + k.
PRVI_TEKST = 900

# The foods of each category, in the order of care/HranaKategorije.inc:
# (the level that unlocks it, its foods).
HRANE = [
    (1, [
        ("Voda", "c", 10, 6, "Water|Eau|Agua|Вода|Água|Wasser|ماء|Water|Su|Vand|Acqua|Nước|Air|Air|น้ำเปล่า|Woda|Voda|Voda|水|Vann|Vatten|お水|Voda|물|Víz|Apă|Vesi"),
        ("Mleko", "c", 20, 10, "Milk|Lait|Leche|Молоко|Leite|Milch|حليب|Melk|Süt|Mælk|Latte|Sữa|Susu|Susu|นม|Mleko|Mleko|Mlijeko|牛奶|Melk|Mjölk|ミルク|Mléko|우유|Tej|Lapte|Maito"),
        ("Sok", "c", 30, 13, "Orange juice|Jus d'orange|Zumo de naranja|Апельсиновый сок|Suco de laranja|Orangensaft|عصير برتقال|Sinaasappelsap|Portakal suyu|Appelsinjuice|Succo d'arancia|Nước cam|Jus oren|Jus jeruk|น้ำส้ม|Sok pomarańczowy|Sok od pomorandže|Sok od naranče|橙汁|Appelsinjuice|Apelsinjuice|オレンジジュース|Pomerančový džus|오렌지 주스|Narancslé|Suc de portocale|Appelsiinimehu"),
        ("Kakao", "c", 40, 16, "Cocoa|Chocolat chaud|Cacao|Какао|Chocolate quente|Kakao|كاكاو|Chocolademelk|Kakao|Kakao|Cioccolata|Ca cao|Koko|Cokelat panas|โกโก้|Kakao|Kakao|Kakao|可可|Kakao|O'boy|ココア|Kakao|코코아|Kakaó|Cacao|Kaakao"),
        ("Limunada", "c", 50, 18, "Lemonade|Limonade|Limonada|Лимонад|Limonada|Limonade|عصير ليمون|Limonade|Limonata|Lemonade|Limonata|Nước chanh|Air limau|Limun|น้ำมะนาว|Lemoniada|Limunada|Limunada|柠檬水|Limonade|Lemonad|レモネード|Limonáda|레모네이드|Limonádé|Limonadă|Limonadi"),
        ("Smuti", "c", 70, 22, "Smoothie|Smoothie|Batido|Смузи|Vitamina|Smoothie|سموذي|Smoothie|Smoothie|Smoothie|Frullato|Sinh tố|Smoothie|Smoothie|สมูทตี้|Koktajl|Smuti|Smoothie|奶昔果饮|Smoothie|Smoothie|スムージー|Smoothie|스무디|Turmix|Smoothie|Smoothie"),
        ("Milksejk", "d", 4, 32, "Milkshake|Milk-shake|Batido de leche|Молочный коктейль|Milk-shake|Milchshake|ميلك شيك|Milkshake|Milkshake|Milkshake|Frappè|Sữa lắc|Susu kocak|Milkshake|มิลค์เชค|Shake mleczny|Milkšejk|Milkshake|奶昔|Milkshake|Milkshake|ミルクセーキ|Mléčný koktejl|밀크셰이크|Turmix shake|Milkshake|Pirtelö"),
        ("Caj", "v", 0, 20, "Tea|Thé|Té|Чай|Chá|Tee|شاي|Thee|Çay|Te|Tè|Trà|Teh|Teh|ชา|Herbata|Čaj|Čaj|茶|Te|Te|お茶|Čaj|차|Tea|Ceai|Tee"),
    ]),
    (1, [
        ("Pomfrit", "c", 40, 18, "Fries|Frites|Patatas fritas|Картошка фри|Batata frita|Pommes|بطاطس مقلية|Friet|Patates kızartması|Pommes frites|Patatine|Khoai tây chiên|Kentang goreng|Kentang goreng|เฟรนช์ฟรายส์|Frytki|Pomfrit|Pomfrit|薯条|Pommes frites|Pommes frites|フライドポテト|Hranolky|감자튀김|Sült krumpli|Cartofi prăjiți|Ranskalaiset"),
        ("Hotdog", "c", 60, 22, "Hot dog|Hot-dog|Perrito caliente|Хот-дог|Cachorro-quente|Hotdog|هوت دوغ|Hotdog|Sosisli|Hotdog|Hot dog|Bánh mì xúc xích|Hot dog|Hot dog|ฮอทดอก|Hot dog|Hot-dog|Hot dog|热狗|Pølse i brød|Varmkorv|ホットドッグ|Párek v rohlíku|핫도그|Hot dog|Hot dog|Hodari"),
        ("Burger", "c", 80, 28, "Burger|Burger|Hamburguesa|Бургер|Hambúrguer|Burger|برغر|Hamburger|Hamburger|Burger|Hamburger|Bánh burger|Burger|Burger|เบอร์เกอร์|Burger|Pljeskavica|Burger|汉堡|Burger|Hamburgare|ハンバーガー|Burger|햄버거|Hamburger|Burger|Hampurilainen"),
        ("Pica", "c", 90, 30, "Pizza|Pizza|Pizza|Пицца|Pizza|Pizza|بيتزا|Pizza|Pizza|Pizza|Pizza|Pizza|Piza|Pizza|พิซซ่า|Pizza|Pica|Pizza|披萨|Pizza|Pizza|ピザ|Pizza|피자|Pizza|Pizza|Pizza"),
        ("Tako", "c", 100, 31, "Taco|Taco|Taco|Тако|Taco|Taco|تاكو|Taco|Tako|Taco|Taco|Bánh taco|Taco|Taco|ทาโก้|Taco|Tako|Taco|塔可|Taco|Taco|タコス|Taco|타코|Taco|Taco|Taco"),
        ("Nagetsi", "c", 120, 34, "Nuggets|Nuggets|Nuggets|Наггетсы|Nuggets|Nuggets|ناغتس|Nuggets|Nugget|Nuggets|Crocchette|Gà viên|Nuget|Nugget|นักเก็ต|Nuggetsy|Nagetsi|Nuggetsi|鸡块|Nuggets|Nuggets|ナゲット|Nugetky|너겟|Nuggets|Nuggets|Nugetit"),
        ("Sendvic", "d", 5, 38, "Sandwich|Sandwich|Sándwich|Сэндвич|Sanduíche|Sandwich|شطيرة|Tosti|Sandviç|Sandwich|Panino|Bánh mì kẹp|Sandwic|Roti lapis|แซนด์วิช|Kanapka|Sendvič|Sendvič|三明治|Smørbrød|Smörgås|サンドイッチ|Sendvič|샌드위치|Szendvics|Sandviș|Voileipä"),
        ("Perec", "v", 0, 20, "Pretzel|Bretzel|Pretzel|Крендель|Pretzel|Brezel|بريتزل|Pretzel|Simit|Kringle|Brezel|Bánh quy xoắn|Pretzel|Pretzel|เพรทเซล|Precel|Perec|Perec|椒盐卷饼|Kringle|Kringla|プレッツェル|Preclík|프레첼|Perec|Covrig|Rinkeli"),
    ]),
    (1, [
        ("Jabuka", "c", 15, 8, "Apple|Pomme|Manzana|Яблоко|Maçã|Apfel|تفاحة|Appel|Elma|Æble|Mela|Táo|Epal|Apel|แอปเปิล|Jabłko|Jabuka|Jabuka|苹果|Eple|Äpple|りんご|Jablko|사과|Alma|Măr|Omena"),
        ("Banana", "c", 20, 10, "Banana|Banane|Plátano|Банан|Banana|Banane|موزة|Banaan|Muz|Banan|Banana|Chuối|Pisang|Pisang|กล้วย|Banan|Banana|Banana|香蕉|Banan|Banan|バナナ|Banán|바나나|Banán|Banană|Banaani"),
        ("Jagoda", "c", 25, 11, "Strawberry|Fraise|Fresa|Клубника|Morango|Erdbeere|فراولة|Aardbei|Çilek|Jordbær|Fragola|Dâu tây|Strawberi|Stroberi|สตรอว์เบอร์รี|Truskawka|Jagoda|Jagoda|草莓|Jordbær|Jordgubbe|いちご|Jahoda|딸기|Eper|Căpșună|Mansikka"),
        ("Kruska", "c", 30, 12, "Pear|Poire|Pera|Груша|Pera|Birne|كمثرى|Peer|Armut|Pære|Pera|Lê|Pir|Pir|ลูกแพร์|Gruszka|Kruška|Kruška|梨|Pære|Päron|洋なし|Hruška|배|Körte|Pară|Päärynä"),
        ("Pomorandza", "c", 35, 13, "Orange|Orange|Naranja|Апельсин|Laranja|Orange|برتقالة|Sinaasappel|Portakal|Appelsin|Arancia|Cam|Oren|Jeruk|ส้ม|Pomarańcza|Pomorandža|Naranča|橙子|Appelsin|Apelsin|オレンジ|Pomeranč|오렌지|Narancs|Portocală|Appelsiini"),
        ("Grozdje", "c", 45, 15, "Grapes|Raisins|Uvas|Виноград|Uvas|Trauben|عنب|Druiven|Üzüm|Vindruer|Uva|Nho|Anggur|Anggur|องุ่น|Winogrona|Grožđe|Grožđe|葡萄|Druer|Vindruvor|ぶどう|Hrozny|포도|Szőlő|Struguri|Viinirypäleet"),
        ("Lubenica", "d", 3, 26, "Watermelon|Pastèque|Sandía|Арбуз|Melancia|Wassermelone|بطيخ|Watermeloen|Karpuz|Vandmelon|Anguria|Dưa hấu|Tembikai|Semangka|แตงโม|Arbuz|Lubenica|Lubenica|西瓜|Vannmelon|Vattenmelon|すいか|Meloun|수박|Görögdinnye|Pepene|Vesimeloni"),
        ("Tresnje", "v", 0, 14, "Cherries|Cerises|Cerezas|Вишни|Cerejas|Kirschen|كرز|Kersen|Kiraz|Kirsebær|Ciliegie|Anh đào|Ceri|Ceri|เชอร์รี|Czereśnie|Trešnje|Trešnje|樱桃|Kirsebær|Körsbär|さくらんぼ|Třešně|체리|Cseresznye|Cireșe|Kirsikat"),
    ]),
    (3, [
        ("Riba", "c", 90, 30, "Fish|Poisson|Pescado|Рыба|Peixe|Fisch|سمك|Vis|Balık|Fisk|Pesce|Cá|Ikan|Ikan|ปลา|Ryba|Riba|Riba|鱼|Fisk|Fisk|焼き魚|Ryba|생선|Hal|Pește|Kala"),
        ("Supa", "c", 70, 24, "Soup|Soupe|Sopa|Суп|Sopa|Suppe|حساء|Soep|Çorba|Suppe|Zuppa|Súp|Sup|Sup|ซุป|Zupa|Supa|Juha|汤|Suppe|Soppa|スープ|Polévka|수프|Leves|Supă|Keitto"),
        ("Spagete", "c", 110, 35, "Spaghetti|Spaghettis|Espaguetis|Спагетти|Espaguete|Spaghetti|سباغيتي|Spaghetti|Spagetti|Spaghetti|Spaghetti|Mì Ý|Spageti|Spageti|สปาเกตตี|Spaghetti|Špageti|Špageti|意大利面|Spagetti|Spagetti|スパゲッティ|Špagety|스파게티|Spagetti|Spaghete|Spagetti"),
        ("Pirinac", "c", 80, 27, "Rice bowl|Bol de riz|Tazón de arroz|Рис|Tigela de arroz|Reisschale|طبق أرز|Rijstkom|Pilav|Risskål|Riso|Cơm|Nasi|Nasi|ข้าวสวย|Miska ryżu|Pirinač|Riža|米饭|Risbolle|Risskål|ごはん|Miska rýže|밥|Rizstál|Bol de orez|Riisikulho"),
        ("Omlet", "c", 60, 22, "Omelette|Omelette|Tortilla|Омлет|Omelete|Omelett|عجة|Omelet|Omlet|Omelet|Frittata|Trứng chiên|Telur dadar|Telur dadar|ไข่เจียว|Omlet|Omlet|Omlet|煎蛋卷|Omelett|Omelett|オムレツ|Omeleta|오믈렛|Omlett|Omletă|Munakas"),
        ("Piletina", "c", 140, 40, "Roast chicken|Poulet rôti|Pollo asado|Жареная курица|Frango assado|Brathähnchen|دجاج مشوي|Kip|Kızarmış tavuk|Stegt kylling|Pollo arrosto|Gà quay|Ayam panggang|Ayam panggang|ไก่อบ|Pieczony kurczak|Pečena piletina|Pečena piletina|烤鸡|Stekt kylling|Grillad kyckling|ローストチキン|Pečené kuře|통닭|Sült csirke|Pui la cuptor|Paahdettu kana"),
        ("Susi", "d", 6, 45, "Sushi|Sushi|Sushi|Суши|Sushi|Sushi|سوشي|Sushi|Suşi|Sushi|Sushi|Sushi|Sushi|Sushi|ซูชิ|Sushi|Suši|Suši|寿司|Sushi|Sushi|おすし|Suši|초밥|Szusi|Sushi|Sushi"),
        ("Palacinke", "v", 0, 25, "Pancakes|Crêpes|Tortitas|Блины|Panquecas|Pfannkuchen|فطائر|Pannenkoeken|Krep|Pandekager|Frittelle|Bánh kếp|Lempeng|Panekuk|แพนเค้ก|Naleśniki|Palačinke|Palačinke|煎饼|Pannekaker|Pannkakor|パンケーキ|Palačinky|팬케이크|Palacsinta|Clătite|Pannukakut"),
    ]),
    (5, [
        ("Kolacic", "c", 60, 14, "Cupcake|Cupcake|Magdalena|Капкейк|Cupcake|Cupcake|كب كيك|Cupcake|Kek|Cupcake|Tortina|Bánh cupcake|Kek cawan|Kue mangkuk|คัพเค้ก|Babeczka|Mafin|Muffin|纸杯蛋糕|Muffins|Muffin|カップケーキ|Košíček|컵케이크|Muffin|Brioșă|Kuppikakku"),
        ("Krofna", "c", 70, 16, "Donut|Beignet|Dónut|Пончик|Rosquinha|Donut|دونات|Donut|Donut|Donut|Ciambella|Bánh vòng|Donat|Donat|โดนัท|Pączek|Krofna|Krafna|甜甜圈|Smultring|Munk|ドーナツ|Kobliha|도넛|Fánk|Gogoașă|Donitsi"),
        ("Sladoled", "c", 80, 18, "Ice cream|Glace|Helado|Мороженое|Sorvete|Eis|آيس كريم|IJsje|Dondurma|Is|Gelato|Kem|Aiskrim|Es krim|ไอศกรีม|Lody|Sladoled|Sladoled|冰淇淋|Iskrem|Glass|アイス|Zmrzlina|아이스크림|Fagylalt|Înghețată|Jäätelö"),
        ("Lizalica", "c", 50, 10, "Lollipop|Sucette|Piruleta|Леденец|Pirulito|Lutscher|مصاصة|Lolly|Lolipop|Slikkepind|Lecca-lecca|Kẹo mút|Lolipop|Permen lolipop|อมยิ้ม|Lizak|Lizalica|Lizalica|棒棒糖|Kjærlighet på pinne|Klubba|ペロペロキャンディ|Lízátko|막대사탕|Nyalóka|Acadea|Tikkari"),
        ("Cokolada", "c", 90, 20, "Chocolate|Chocolat|Chocolate|Шоколад|Chocolate|Schokolade|شوكولاتة|Chocolade|Çikolata|Chokolade|Cioccolato|Sô cô la|Coklat|Cokelat|ช็อกโกแลต|Czekolada|Čokolada|Čokolada|巧克力|Sjokolade|Choklad|チョコレート|Čokoláda|초콜릿|Csokoládé|Ciocolată|Suklaa"),
        ("Keks", "c", 40, 9, "Cookie|Biscuit|Galleta|Печенье|Biscoito|Keks|بسكويت|Koekje|Kurabiye|Småkage|Biscotto|Bánh quy|Biskut|Kue kering|คุกกี้|Ciastko|Keks|Keks|曲奇|Kjeks|Kaka|クッキー|Sušenka|쿠키|Keksz|Biscuit|Keksi"),
        ("Torta", "d", 5, 30, "Cake|Gâteau|Pastel|Торт|Bolo|Kuchen|كعكة|Taart|Pasta|Kage|Torta|Bánh kem|Kek|Kue|เค้ก|Tort|Torta|Torta|蛋糕|Kake|Tårta|ケーキ|Dort|케이크|Torta|Tort|Kakku"),
        ("Bombona", "v", 0, 8, "Candy|Bonbon|Caramelo|Конфета|Bala|Bonbon|حلوى|Snoepje|Şeker|Bolsje|Caramella|Kẹo|Gula-gula|Permen|ลูกอม|Cukierek|Bombona|Bombon|糖果|Godteri|Godis|あめ|Bonbón|사탕|Cukorka|Bomboană|Karkki"),
    ]),
    (2, [
        ("Sargarepa", "c", 15, 8, "Carrot|Carotte|Zanahoria|Морковь|Cenoura|Karotte|جزر|Wortel|Havuç|Gulerod|Carota|Cà rốt|Lobak merah|Wortel|แครอท|Marchewka|Šargarepa|Mrkva|胡萝卜|Gulrot|Morot|にんじん|Mrkev|당근|Répa|Morcov|Porkkana"),
        ("Brokoli", "c", 25, 10, "Broccoli|Brocoli|Brócoli|Брокколи|Brócolis|Brokkoli|بروكلي|Broccoli|Brokoli|Broccoli|Broccoli|Bông cải xanh|Brokoli|Brokoli|บรอกโคลี|Brokuł|Brokoli|Brokula|西兰花|Brokkoli|Broccoli|ブロッコリー|Brokolice|브로콜리|Brokkoli|Broccoli|Parsakaali"),
        ("Paradajz", "c", 20, 9, "Tomato|Tomate|Tomate|Помидор|Tomate|Tomate|طماطم|Tomaat|Domates|Tomat|Pomodoro|Cà chua|Tomato|Tomat|มะเขือเทศ|Pomidor|Paradajz|Rajčica|番茄|Tomat|Tomat|トマト|Rajče|토마토|Paradicsom|Roșie|Tomaatti"),
        ("Kukuruz", "c", 35, 13, "Corn|Maïs|Maíz|Кукуруза|Milho|Mais|ذرة|Maïs|Mısır|Majs|Mais|Bắp|Jagung|Jagung|ข้าวโพด|Kukurydza|Kukuruz|Kukuruz|玉米|Mais|Majs|とうもろこし|Kukuřice|옥수수|Kukorica|Porumb|Maissi"),
        ("Krastavac", "c", 20, 8, "Cucumber|Concombre|Pepino|Огурец|Pepino|Gurke|خيار|Komkommer|Salatalık|Agurk|Cetriolo|Dưa leo|Timun|Timun|แตงกวา|Ogórek|Krastavac|Krastavac|黄瓜|Agurk|Gurka|きゅうり|Okurka|오이|Uborka|Castravete|Kurkku"),
        ("Paprika", "c", 30, 11, "Pepper|Poivron|Pimiento|Перец|Pimentão|Paprika|فلفل|Paprika|Biber|Peberfrugt|Peperone|Ớt chuông|Lada benggala|Paprika|พริกหวาน|Papryka|Paprika|Paprika|甜椒|Paprika|Paprika|ピーマン|Paprika|파프리카|Paprika|Ardei|Paprika"),
        ("Bundeva", "d", 3, 24, "Pumpkin|Citrouille|Calabaza|Тыква|Abóbora|Kürbis|يقطين|Pompoen|Balkabağı|Græskar|Zucca|Bí đỏ|Labu|Labu|ฟักทอง|Dynia|Bundeva|Bundeva|南瓜|Gresskar|Pumpa|かぼちゃ|Dýně|호박|Tök|Dovleac|Kurpitsa"),
        ("Grasak", "v", 0, 12, "Peas|Petits pois|Guisantes|Горошек|Ervilhas|Erbsen|بازلاء|Erwten|Bezelye|Ærter|Piselli|Đậu Hà Lan|Kacang pis|Kacang polong|ถั่วลันเตา|Groszek|Grašak|Grašak|豌豆|Erter|Ärtor|えんどう豆|Hrášek|완두콩|Borsó|Mazăre|Herneet"),
    ]),
    (1, [
        ("NapitakGlad", "d", 8, 0, "Hunger potion|Potion de faim|Poción del hambre|Зелье голода|Poção da fome|Hungertrank|جرعة الجوع|Hongerdrankje|Açlık iksiri|Sultedrik|Pozione fame|Thuốc đói|Ramuan lapar|Ramuan lapar|ยาหิว|Eliksir głodu|Napitak gladi|Napitak gladi|饥饿药水|Suttedrikk|Hungerdryck|はらぺこ薬|Lektvar hladu|배고픔 물약|Éhség-főzet|Poțiunea foamei|Nälkäjuoma"),
        ("NapitakMala", "d", 20, 0, "Baby potion|Potion bébé|Poción bebé|Зелье малыша|Poção bebê|Babytrank|جرعة الصغر|Babydrankje|Bebek iksiri|Babydrik|Pozione cucciolo|Thuốc thu nhỏ|Ramuan bayi|Ramuan bayi|ยาตัวเล็ก|Eliksir malucha|Napitak za bebe|Napitak za bebe|变小药水|Babydrikk|Bebisdryck|ちいさくなる薬|Lektvar mládě|아기 물약|Bébi-főzet|Poțiune bebeluș|Vauvajuoma"),
        ("NapitakVelika", "d", 20, 0, "Grown-up potion|Potion adulte|Poción adulta|Зелье взрослого|Poção adulta|Erwachsenentrank|جرعة الكبر|Groeidrankje|Büyüme iksiri|Voksendrik|Pozione adulta|Thuốc lớn nhanh|Ramuan dewasa|Ramuan dewasa|ยาตัวโต|Eliksir dorosłego|Napitak za odrasle|Napitak za odrasle|变大药水|Voksendrikk|Vuxendryck|おおきくなる薬|Lektvar dospělosti|어른 물약|Felnőtt-főzet|Poțiune adult|Aikuisjuoma"),
    ]),
]


def _kategorije():
    """(name, word, count) per category, as care/HranaKategorije.inc lists them."""
    tabela = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "care", "HranaKategorije.inc")
    with open(tabela, encoding="utf-8") as f:
        redovi = re.findall(r"^HRANA_KATEGORIJA\((\w+), (\w+), (\d+)\)$", f.read(), re.M)
    return [(ime, rec, int(broj)) for ime, rec, broj in redovi]


def _spoji():
    kategorije = _kategorije()
    assert len(kategorije) == len(HRANE), "care/HranaKategorije.inc and HRANE list other categories"
    out = []
    for (ime, rec, broj), (nivo, hrane) in zip(kategorije, HRANE):
        assert len(hrane) == broj, f"{ime}: {len(hrane)} foods, care/HranaKategorije.inc says {broj}"
        out.append((ime, rec, nivo, hrane))
    return out


KATEGORIJE = _spoji()

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl_PL">
<context>
    <name>HttpFront</name>
    <message>
        <source>Za duże nagłówki żądania.</source>
        <translation>Завеликі заголовки запиту.</translation>
    </message>
    <message>
        <source>Niepoprawne żądanie HTTP.</source>
        <translation>Хибний HTTP-запит.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Надіслані дані завеликі (не більше 512 КБ).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo przeciążony. Spróbuj ponownie później.</source>
        <translation>Сервер результатів зараз перевантажений. Спробуй ще раз пізніше.</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Сервер результатів зараз недоступний. Спробуй ще раз пізніше.</translation>
    </message>
</context>
<context>
    <name>ReplayPage</name>
    <message>
        <source>Ta gra nie ma sprawdzonej powtórki.</source>
        <translation>Ця гра не має перевіреного запису.</translation>
    </message>
    <message>
        <source>puste pole</source>
        <translation>порожня клітинка</translation>
    </message>
    <message>
        <source>czerwona kulka</source>
        <translation>червона кулька</translation>
    </message>
    <message>
        <source>zielona kulka</source>
        <translation>зелена кулька</translation>
    </message>
    <message>
        <source>niebieska kulka</source>
        <translation>синя кулька</translation>
    </message>
    <message>
        <source>żółta kulka</source>
        <translation>жовта кулька</translation>
    </message>
    <message>
        <source>fioletowa kulka</source>
        <translation>фіолетова кулька</translation>
    </message>
    <message>
        <source>turkusowa kulka</source>
        <translation>бірюзова кулька</translation>
    </message>
    <message>
        <source>biała kulka</source>
        <translation>біла кулька</translation>
    </message>
    <message>
        <source>czarna kulka</source>
        <translation>чорна кулька</translation>
    </message>
    <message>
        <source>Losowy</source>
        <translation>Випадковий</translation>
    </message>
    <message>
        <source>Inne Kolory</source>
        <translation>Інші кольори</translation>
    </message>
    <message>
        <source>Dwa Ruchy</source>
        <translation>Два ходи</translation>
    </message>
    <message>
        <source>Cofnij Ruch</source>
        <translation>Скасувати хід</translation>
    </message>
    <message>
        <source>Usuń</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Skasuj</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>x3</source>
        <translation>x3</translation>
    </message>
    <message>
        <source>OOOO</source>
        <translation>OOOO</translation>
    </message>
    <message>
        <source>Czarna</source>
        <translation>Чорна</translation>
    </message>
    <message>
        <source>Super Bonus</source>
        <translation>Супербонус</translation>
    </message>
    <message>
        <source>Marblix – powtórka gry</source>
        <translation>Marblix – запис гри</translation>
    </message>
    <message>
        <source>Powtórka gry</source>
        <translation>Запис гри</translation>
    </message>
    <message>
        <source>Poziom: %1, punkty: %2</source>
        <translation>Рівень: %1, очки: %2</translation>
    </message>
    <message>
        <source>Ruch %1 z %2, punkty: %3</source>
        <translation>Хід %1 з %2, очки: %3</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Punkty bomby: %1</source>
        <translation>Очки бомби: %1</translation>
    </message>
    <message>
        <source>Odtwórz</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Pauza</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Plansza</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Powtórka gry potrzebuje JavaScriptu.</source>
        <translation>Для запису гри потрібен JavaScript.</translation>
    </message>
    <message>
        <source>Następne kulki</source>
        <translation>Наступні кульки</translation>
    </message>
    <message>
        <source>Bonusy</source>
        <translation>Бонуси</translation>
    </message>
    <message>
        <source>Poprzedni ruch</source>
        <translation>Попередній хід</translation>
    </message>
    <message>
        <source>Następny ruch</source>
        <translation>Наступний хід</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Ruch</source>
        <translation>Хід</translation>
    </message>
</context>
<context>
    <name>ScoreRecord</name>
    <message>
        <source>rekord wyniku musi mieć 11 pól oddzielonych znakiem |</source>
        <translation>запис результату має складатися з 11 полів, розділених знаком |</translation>
    </message>
    <message>
        <source>wynik musi być nieujemną liczbą całkowitą</source>
        <translation>результат має бути невід’ємним цілим числом</translation>
    </message>
    <message>
        <source>poziom gry nie zgadza się z liczbą kolorów kulek</source>
        <translation>рівень гри не відповідає кількості кольорів кульок</translation>
    </message>
    <message>
        <source>nieobsługiwana wersja gry</source>
        <translation>непідтримувана версія гри</translation>
    </message>
    <message>
        <source>nieznany kraj albo kod kraju niezgodny z jego nazwą</source>
        <translation>невідома країна або код країни, що не збігається з її назвою</translation>
    </message>
    <message>
        <source>imię gracza musi mieć od 1 do 30 znaków w UTF-8, w tym widoczne, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>ім’я гравця має містити від 1 до 30 символів в UTF-8, зокрема видимі, без знака |, керівних символів і символів зміни напрямку тексту</translation>
    </message>
    <message>
        <source>rok urodzenia może mieć najwyżej 4 znaki w UTF-8, bez znaku |, znaków sterujących i znaków zmiany kierunku tekstu</source>
        <translation>рік народження може містити не більше 4 символів в UTF-8, без знака |, керівних символів і символів зміни напрямку тексту</translation>
    </message>
    <message>
        <source>liczby kontrolne nie zgadzają się z wynikiem</source>
        <translation>контрольні числа не збігаються з результатом</translation>
    </message>
    <message>
        <source>zdjęcie musi być zapisane szesnastkowo (parzysta liczba cyfr 0-9, A-F)</source>
        <translation>фото має бути записане в шістнадцятковому вигляді (парна кількість цифр 0-9, A-F)</translation>
    </message>
    <message>
        <source>zdjęcie nie jest obrazem JPEG</source>
        <translation>фото не є зображенням JPEG</translation>
    </message>
    <message>
        <source>zdjęcie jest większe niż 64 KB</source>
        <translation>фото більше за 64 КБ</translation>
    </message>
    <message>
        <source>pole 10 rekordu musi być puste albo zawierać zapis gry</source>
        <translation>поле 10 запису має бути порожнім або містити запис гри</translation>
    </message>
</context>
<context>
    <name>ScoreService</name>
    <message>
        <source>Niedozwolona metoda.</source>
        <translation>Метод не дозволено.</translation>
    </message>
    <message>
        <source>Nieznany poziom gry.</source>
        <translation>Невідомий рівень гри.</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Хибний ідентифікатор комп’ютера.</translation>
    </message>
    <message>
        <source>Nieznany kraj.</source>
        <translation>Невідома країна.</translation>
    </message>
    <message>
        <source>Lista wyników jest chwilowo niedostępna.</source>
        <translation>Список результатів зараз недоступний.</translation>
    </message>
    <message>
        <source>Nie ma takiej strony.</source>
        <translation>Такої сторінки немає.</translation>
    </message>
    <message>
        <source>Za dużo wysyłanych wyników. Spróbuj ponownie za minutę.</source>
        <translation>Забагато надісланих результатів. Спробуй ще раз за хвилину.</translation>
    </message>
    <message>
        <source>Przesłane dane są za duże (najwyżej 512 KB).</source>
        <translation>Надіслані дані завеликі (не більше 512 КБ).</translation>
    </message>
    <message>
        <source>Serwer wyników jest chwilowo niedostępny. Spróbuj ponownie później.</source>
        <translation>Сервер результатів зараз недоступний. Спробуй ще раз пізніше.</translation>
    </message>
    <message>
        <source>Niepoprawny numer zdjęcia.</source>
        <translation>Хибний номер фото.</translation>
    </message>
    <message>
        <source>Zdjęcie jest chwilowo niedostępne.</source>
        <translation>Фото зараз недоступне.</translation>
    </message>
    <message>
        <source>Nie ma takiego zdjęcia.</source>
        <translation>Такого фото немає.</translation>
    </message>
    <message>
        <source>ten serwer przyjmuje tylko wyniki z powtórką gry</source>
        <translation>цей сервер приймає лише результати із записом гри</translation>
    </message>
    <message>
        <source>Serwer wyników nie zdążył sprawdzić powtórki gry. Spróbuj ponownie później.</source>
        <translation>Сервер результатів не встиг перевірити запис гри. Спробуй ще раз пізніше.</translation>
    </message>
    <message>
        <source>powtórka gry jest uszkodzona</source>
        <translation>запис гри пошкоджено</translation>
    </message>
    <message>
        <source>sprawdzenie powtórki gry trwałoby zbyt długo</source>
        <translation>перевірка запису гри тривала б надто довго</translation>
    </message>
    <message>
        <source>powtórka gry nie zaczyna się od nowej gry</source>
        <translation>запис гри не починається з нової гри</translation>
    </message>
    <message>
        <source>powtórka gry zawiera ruch, którego gra nie przyjmuje</source>
        <translation>запис гри містить хід, якого гра не приймає</translation>
    </message>
    <message>
        <source>powtórka gry nie kończy się razem z grą</source>
        <translation>запис гри не закінчується разом із грою</translation>
    </message>
    <message>
        <source>powtórka gry daje inną liczbę punktów</source>
        <translation>запис гри дає іншу кількість очок</translation>
    </message>
    <message>
        <source>powtórka gry jest z innego poziomu</source>
        <translation>запис гри належить до іншого рівня</translation>
    </message>
</context>
<context>
    <name>TopListPage</name>
    <message>
        <source>Normalny</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>7 kolorów kulek, bonusy</source>
        <translation>7 кольорів кульок, бонуси</translation>
    </message>
    <message>
        <source>Treningowy</source>
        <translation>Тренування</translation>
    </message>
    <message>
        <source>5 kolorów kulek, 10 minut</source>
        <translation>5 кольорів кульок, 10 хвилин</translation>
    </message>
    <message>
        <source>Dla dzieci</source>
        <translation>Дитячий</translation>
    </message>
    <message>
        <source>3 kolory kulek</source>
        <translation>3 кольори кульок</translation>
    </message>
    <message>
        <source>Miejsce</source>
        <translation>Місце</translation>
    </message>
    <message>
        <source>Gracz</source>
        <translation>Гравець</translation>
    </message>
    <message>
        <source>Kraj</source>
        <translation>Країна</translation>
    </message>
    <message>
        <source>Punkty</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>rocznik %1</source>
        <translation>%1 р. н.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników gry Marblix: najlepsi gracze świata i każdego kraju na trzech poziomach gry.</source>
        <translation>Світовий список найкращих результатів гри Marblix: найкращі гравці світу й кожної країни на трьох рівнях гри.</translation>
    </message>
    <message>
        <source>Światowa lista najlepszych wyników</source>
        <translation>Світовий список найкращих результатів</translation>
    </message>
    <message>
        <source>Liczba osób online: %1</source>
        <translation>Гравців онлайн: %1</translation>
    </message>
    <message>
        <source>Marblix – światowa lista wyników</source>
        <translation>Marblix – світовий список результатів</translation>
    </message>
    <message>
        <source>Poziomy gry</source>
        <translation>Рівні гри</translation>
    </message>
    <message>
        <source>Pokaż</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>Świat</source>
        <translation>Світ</translation>
    </message>
    <message>
        <source>najlepsza setka</source>
        <translation>найкраща сотня</translation>
    </message>
    <message>
        <source>Nikt jeszcze nie wysłał wyniku na tym poziomie. Twój może być pierwszy!</source>
        <translation>На цьому рівні ще ніхто не надіслав результат. Твій може стати першим!</translation>
    </message>
    <message>
        <source>najlepsi w kraju</source>
        <translation>найкращі в країні</translation>
    </message>
    <message>
        <source>Z tego kraju nikt jeszcze nie wysłał wyniku na tym poziomie.</source>
        <translation>З цієї країни на цьому рівні ще ніхто не надіслав результат.</translation>
    </message>
    <message>
        <source>Wyniki wysyła gra Marblix: Ustawienia → „Wyślij moje wyniki na Top Liste Internetową!”. Liczy się najlepszy wynik każdego gracza na każdym poziomie.</source>
        <translation>Результати надсилає гра Marblix: Налаштування → «Надіслати мої результати до інтернет-Топ-списку!». Зараховується найкращий результат кожного гравця на кожному рівні.</translation>
    </message>
    <message>
        <source>Marblix – błąd %1</source>
        <translation>Marblix – помилка %1</translation>
    </message>
    <message>
        <source>Błąd %1</source>
        <translation>Помилка %1</translation>
    </message>
    <message>
        <source>Przejdź do listy wyników</source>
        <translation>Перейти до списку результатів</translation>
    </message>
    <message>
        <source>sprawdzony</source>
        <translation>перевірений</translation>
    </message>
    <message>
        <source>Obejrzyj grę</source>
        <translation>Переглянути гру</translation>
    </message>
</context>
<context>
    <name>UploadForm</name>
    <message>
        <source>Niepoprawnie zapisane dane formularza.</source>
        <translation>Хибно записані дані форми.</translation>
    </message>
    <message>
        <source>Niepoprawnie zakodowane dane formularza.</source>
        <translation>Хибно закодовані дані форми.</translation>
    </message>
    <message>
        <source>Nieznane pole w przesłanych danych.</source>
        <translation>Невідоме поле в надісланих даних.</translation>
    </message>
    <message>
        <source>Pole %1 występuje więcej niż raz.</source>
        <translation>Поле %1 трапляється більше одного разу.</translation>
    </message>
    <message>
        <source>Brak identyfikatora komputera (pole mac).</source>
        <translation>Немає ідентифікатора комп’ютера (поле mac).</translation>
    </message>
    <message>
        <source>Niepoprawny identyfikator komputera.</source>
        <translation>Хибний ідентифікатор комп’ютера.</translation>
    </message>
    <message>
        <source>Odrzucono wynik %1 (%2 kolorów kulek): %3.</source>
        <translation>Результат %1 (кольорів кульок: %2) відхилено: %3.</translation>
    </message>
    <message>
        <source>Brak wyników do wysłania.</source>
        <translation>Немає результатів для надсилання.</translation>
    </message>
</context>
</TS>

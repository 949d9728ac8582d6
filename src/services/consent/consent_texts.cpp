/*
 * Holds the popup's wording per language and builds its description, in which the two document
 * names become coloured links. A lookup scans the table for an exact language name and falls back
 * on its first row. The rows live as long as the program, so the reference that the lookup returns
 * stays valid and callers need not copy it.
 */
#include "services/consent/consent_texts.h"

#include <fmt/format.h>

#include "foundation/build_settings.h"

namespace {

// English must stay first, because `For` returns row 0 for an unlisted language. Each row is
// filled by position, in the order of the struct's fields: language, header, accept, consent,
// sentence, terms, privacy. Swapping two strings would still compile, as they all have the same
// type. Some `privacy` labels carry the full stop because {1} ends their sentence; in German and
// Vietnamese the sentence goes on after {1}, so the label has none.
constexpr ConsentTexts translations[] = {
    {"English", "Welcome!", "ACCEPT AND CONTINUE",
     "Do not sell/share/target my personal information",
     "By tapping Accept and Continue, you are confirming that you reviewed and accepted our {0} "
     "and {1}",
     "Terms of Use", "Privacy Policy"},
    {"Czech", "Zdravíme!", "PŘIJMOUT A POKRAČOVAT", "Neprodávat/sdílet/cílit na mé osobní údaje",
     "Klepnutím na Přijmout a pokračovat potvrzujete, že jste si přečetli a přijali naše {0} a "
     "zásady pro {1}",
     "Podmínky používání", "Osobní údaje"},
    {"French", "Bienvenue !", "ACCEPTER ET CONTINUER",
     "Ne pas vendre/partager/cibler mes informations personnelles",
     "En appuyant sur Accepter et continuer, vous confirmez avoir lu et accepté nos {0} et notre "
     "{1}",
     "conditions d’utilisation", "politique de confidentialité."},
    {"German", "Herzlich willkommen!", "AKZEPTIEREN UND FORTFAHREN",
     "Meine persönlichen Informationen nicht verkaufen/teilen/zielen",
     "Indem du auf Akzeptieren und fortfahren tippst, bestätigst du, dass du unsere {0} und unsere "
     "{1} gelesen und akzeptiert hast",
     "Nutzungsbedingungen", "Datenschutzerklärung"},
    {"Indonesian", "Selamat datang!", "TERIMA DAN LANJUTKAN",
     "Jangan menjual/membagikan/menarget informasi pribadi saya",
     "Dengan mengetuk Terima dan Lanjutkan, Anda menyatakan telah membaca dan menyetujui {0} serta "
     "{1}",
     "Syarat Penggunaan", "Kebijakan Privasi."},
    {"Italian", "Ti diamo il benvenuto!", "ACCETTA E CONTINUA",
     "Non vendere/condividere/mirare le mie informazioni personali",
     "Toccando Accetta e continua, confermi di aver letto e accettato le nostre {0} e la nostra "
     "{1}",
     "Condizioni di Utilizzo", "Normativa sulla Privacy."},
    {"Polish", "Witaj!", "ZAAKCEPTUJ I KONTYNUUJ",
     "Nie sprzedawać/dzielić się/docierać do moich danych osobowych",
     "Dotykając Zaakceptuj i kontynuuj, potwierdzasz, że znasz i akceptujesz nasze {0} oraz {1}",
     "Warunki użytkowania", "Politykę prywatności."},
    {"Portuguese", "Bem-vindo!", "ACEITAR E CONTINUAR",
     "Não vender/compartilhar/direcionar minhas informações pessoais",
     "Ao tocar em Aceitar e continuar, você confirma que leu e aceitou nossos {0} e nossa {1}",
     "Termos de Uso", "Política de Privacidade."},
    {"Russian", "Добро пожаловать!", "ПРИНЯТЬ И ПРОДОЛЖИТЬ",
     "Не продавать/разглашать/нацеливать мои личные данные",
     "Нажимая «Принять и продолжить», вы подтверждаете, что ознакомились и согласны с нашими {0} и "
     "{1}",
     "Условиями использования", "Политикой конфиденциальности."},
    {"Spanish", "¡Te damos la bienvenida!", "ACEPTAR Y CONTINUAR",
     "No vender/compartir/dirigir mi información personal",
     "Al tocar Aceptar y continuar, confirmas que has leído y aceptado nuestros {0} y nuestra {1}",
     "Términos de uso", "Política de privacidad."},
    {"Vietnamese", "Xin chào!", "CHẤP NHẬN VÀ TIẾP TỤC",
     "Không bán/chia sẻ/nhắm mục tiêu thông tin cá nhân của tôi",
     "Khi nhấn Chấp nhận và tiếp tục, bạn xác nhận đã đọc và chấp nhận {0} và {1} của chúng tôi",
     "Điều khoản Sử dụng", "Chính sách Bảo mật"},
};

// The address goes into the link tag and the label between the colour tags, so the player sees
// just the label. The raw string lets the quotes around the address stand unescaped.
std::string Link(std::string_view address, std::string_view label) {
  return fmt::format(R"(<link="{}"><color=#E54C5D>{}</color></link>)", address, label);
}

}  // namespace

// The comparison is case-sensitive: "French" finds its row, while "french" gets the English one.
const ConsentTexts& ConsentTexts::For(std::string_view language) {
  for (const ConsentTexts& texts : translations) {
    if (texts.language == language) return texts;
  }
  return translations[0];
}

std::string ConsentTexts::Description() const {
  // `fmt::runtime` is needed because the sentence is chosen at run time, so its placeholders
  // cannot be checked at compile time; a malformed one in a translation throws here. The
  // placeholders are numbered, so a translation may put {1} before {0}.
  return fmt::format(fmt::runtime(sentence), Link(BuildSettings::termsUrl, terms),
                     Link(BuildSettings::privacyUrl, privacy));
}

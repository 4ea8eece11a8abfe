#pragma once
// What each screen's help opens, as each screen's design names it: its "Ajuda" button and its F1 key, one row per
// screen (AjudasPrevistas, written from the screens' designs, not from the code), and the rule that checks a screen
// against its row.

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace tavoren::test {

// A row's cell: a context ("53"), a page of the help ("/help/FormProSoft.php") or one of these.
inline constexpr const char* Nenhuma = "nenhuma";              // nothing opens
inline constexpr const char* Alguma = "alguma";                // the screen's own context, not numbered
inline constexpr const char* PalavraChave = "palavra-chave";   // F1: the help by the screen's keyword
inline constexpr const char* NaoDito = "";                     // the design says nothing: not checked

struct TAjudaPrevista {
    const char* classe;
    const char* botao;
    const char* f1;
    // A screen opened in a mode ("Tipo"): the row of that mode.
    const char* modo = "";
};

const std::vector<TAjudaPrevista>& AjudasPrevistas();

// The row of a screen: its class (property "ClasseTela", else its own class) and mode; nullptr when the table has
// none.
const TAjudaPrevista* AjudaPrevistaDe(QWidget* tela);

// The help requests the program made, as the test's help (DefinirAjudaAplicacao) notes them: "53" for a context,
// the page for a page, "palavra-chave " and the keyword for a keyword.
QString PedidoContexto(int contexto);
QString PedidoPagina(const QString& pagina);
QString PedidoPalavraChave(const QString& palavra);

// The screen's "Ajuda" clicked, then F1 pressed on it: each opens what its row says (a button its row names is there,
// shown and enabled; one whose row says nothing may be missing). `Pedidos` is where the test's help notes the
// requests (emptied here). One line per place that breaks the row.
QStringList AjudaForaDaPrevista(QWidget* tela, const TAjudaPrevista& prevista, QStringList& Pedidos);

} // namespace tavoren::test

#include "UnFormConsultaPrecoProduto.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/FormL.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>

namespace tavoren {


TFormConsultaPrecoProduto::TFormConsultaPrecoProduto(QWidget* parent)
    : TFormBase(parent), QueryPrecoPro("select * from f_consulta_preco_produto(:0, :1)"),
      DsPrecoPro(&QueryPrecoPro, false), Tela(this)
{
    setObjectName("FormConsultaPrecoProduto");
    setWindowTitle(QStringLiteral("Consulta de Preço por Produto [v17.08.28.01]"));
    QueryPrecoPro.Name = QStringLiteral("QueryPrecoPro");
    QueryPrecoPro.SetFieldDefs(DeclaracaoFormConsultaPrecoProduto().Campos(QStringLiteral("preco")));
    Tela.Construir(AreaCliente(), DeclaracaoFormConsultaPrecoProduto(), {{"preco", &DsPrecoPro}});
    TCompCtrl::Create(EditParametro);
    // Enter in the search field is the search, not a move to the next field.
    EditParametro->setProperty("EnterComoTab", false);
    TEventosControle::De(EditParametro)->OnKeyPress = [this](QWidget* w, QChar& k) { EditParametroKeyPress(w, k); };
    setWindowState(windowState() | Qt::WindowMaximized);
}

bool TFormConsultaPrecoProduto::Pesquisar()
{
    const QString texto = EditParametro->text().trimmed();
    EditParametro->clear();
    if (texto.isEmpty())
        return false;
    // A scan: the packaging of that bar code; otherwise the products whose code, reference or description holds the
    // text (so "12" finds 120): one call of the database's answer (f_consulta_preco_produto).
    QueryPrecoPro.Close();
    QueryPrecoPro.SetParams(QVariantList{texto, QStringLiteral("%") + EscaparLike(texto) + QStringLiteral("%")});
    AbrirDataSet(QueryPrecoPro);
    if (QueryPrecoPro.IsEmpty()) {
        QueryPrecoPro.Close();
        MostrarMensagem(QStringLiteral("Produto não cadastrado."), tmAdvertencia);
        return false;
    }
    QueryPrecoPro.First();
    return true;
}

void TFormConsultaPrecoProduto::EditParametroKeyPress(QWidget*, QChar& Key)
{
    if (Key == QChar(13)) {
        Key = QChar();
        Pesquisar();
    }
}

} // namespace tavoren

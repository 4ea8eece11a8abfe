#include "UnFormConsultaPrecoProduto.h"

#include "framework/data/EventosConsulta.h"
#include "framework/search/FormL.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosMensagem.h"

#include <QLineEdit>

namespace tavoren {

namespace {

// The price rows of the packagings that `%1` finds, each in its company's default book.
const char* const kSQLPrecoPro =
    "select procod, proref, prodes, prodesreduzida, uvecodbar, uvedes, uveun, uvemult, uvedispven, "
    "fprbasevl1 as vlbase, fprbasevl1 / coalesce(nullif(uvemult, 0), 1) as vlunit "
    "from f_preco_base() b "
    "join lp on lpcod = b.fprbaselpcod "
    "join conf on confempparcod = lpempparcod and conflpcod = b.fprbaselpcod "
    "join pro on procod = b.fprbaseprocod "
    "join uve on uveprocod = procod and uvecod = b.fprbaseembcod "
    "where %1 limit 50";

} // namespace

TFormConsultaPrecoProduto::TFormConsultaPrecoProduto(QWidget* parent)
    : TFormBase(parent), DsPrecoPro(&QueryPrecoPro, false), Tela(this)
{
    setObjectName("FormConsultaPrecoProduto");
    setWindowTitle(QStringLiteral("Consulta de Preço por Produto [v17.08.28.01]"));
    QueryPrecoPro.Name = QStringLiteral("QueryPrecoPro");
    QueryPrecoPro.SetFieldDefs(DeclaracaoFormConsultaPrecoProduto().Campos(QStringLiteral("preco")));
    Tela.Construir(AreaCliente(), DeclaracaoFormConsultaPrecoProduto(), {{"preco", &DsPrecoPro}});
    TCompCtrl::Create(EditParametro);
    TEventosControle::De(EditParametro)->OnKeyPress = [this](QWidget* w, QChar& k) { EditParametroKeyPress(w, k); };
    setWindowState(windowState() | Qt::WindowMaximized);
}

bool TFormConsultaPrecoProduto::Pesquisar()
{
    const QString texto = EditParametro->text().trimmed();
    EditParametro->clear();
    if (texto.isEmpty())
        return false;
    const auto abrir = [this](const char* condicao, const QVariantList& valores) {
        QueryPrecoPro.Close();
        QueryPrecoPro.SetSQL(QString::fromLatin1(kSQLPrecoPro).arg(QLatin1String(condicao)));
        QueryPrecoPro.SetParams(valores);
        AbrirDataSet(QueryPrecoPro);
        return !QueryPrecoPro.IsEmpty();
    };
    // A scan: the packaging of that bar code; otherwise the products whose code, reference or description holds the
    // text (so "12" finds 120).
    if (!abrir("uvecodbar = :codbar", {texto})
        && !abrir("procod in (select procod from pro where cast(procod as text) like :padrao or proref ilike :padrao "
                  "or prodes ilike :padrao)",
                  {QStringLiteral("%") + EscaparLike(texto) + QStringLiteral("%")})) {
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
        return;
    }
    Key = Key.toUpper();
}

void TFormConsultaPrecoProduto::FormKeyPress(QChar& Key)
{
    // The search field takes Enter itself: the focus stays there for the next scan.
    if (focusWidget() == EditParametro)
        return;
    TFormBase::FormKeyPress(Key);
}

} // namespace tavoren

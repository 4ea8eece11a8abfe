/*
 * Lists the orders waiting for card payment and hands the chosen one to the receiving screen. The
 * constructor prepares the query's events, builds the widgets and then hooks the grid; showing the
 * form and the Selecionar button both load through CarregarPedidos. Typing is confined to the
 * operation column: its value is remembered on entering, compared on leaving and checked against
 * the lookup only if it changed, while the space bar opens a search instead. Both ways end in
 * AtualizarOperacao, whose result the row colouring reads.
 */
#include "UnFormCaixaBalcaoTEF.h"

#include "UnCaixaBalcao.h"
#include "UnCaixaBalcaoTEF.h"
#include "UnFormCaixaBalcaoRecebTEF.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "sales/rules/UnAuxiliaresPedido.h"

#include <QHeaderView>

namespace tavoren {

const TDeclaracaoTela& DeclaracaoFormCaixaBalcaoTEF();

namespace {
// Zero-based position in the declared grid columns, where opnfcod follows pvsta at 8; it must move
// with that list.
constexpr int ColOperacao = 9;  // "Cód.Op", the only column typed into
}

TFormCaixaBalcaoTEF::TFormCaixaBalcaoTEF(QWidget* parent) : TFormBase(parent), DsPV(&QueryPV, true)
{
    QueryPV.Name = QStringLiteral("QueryPV");
    QueryPV.SetCachedUpdates(true);
    // The rows come from the select alone, so an attempt to add or delete one in the grid is
    // aborted.
    QueryPV.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    QueryPV.BeforeDelete = [](TDataSet&) { throw EAbort(); };
    QueryPV.AfterOpen = [](TDataSet& d) {
        for (const char16_t* c : {u"pvvltotal", u"pvvltotalate", u"pvvltotalatecar"})
            d[c].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"pvcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    };
    // DBGrid1 is null until this call fills it, so the grid settings below have to follow it.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCaixaBalcaoTEF(), {{"pv", &DsPV}});
    setWindowTitle(QStringLiteral("Caixa Balcão TEF"));
    DBGrid1->verticalHeader()->hide();
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        DBGrid1->Columns(i)->SetReadOnly(i != ColOperacao);
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    DBGrid1->OnColEnter = [this](TDBGrid&) { DBGrid1ColEnter(); };
    DBGrid1->OnColExit = [this](TDBGrid&) { DBGrid1ColExit(); };
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) { DBGrid1KeyPress(k); };
    // NF-e green, NFC-e and coupons blue, the rest black.
    DBGrid1->OnDrawColumnCell = [this](TDBGrid& grade, QPainter& canvas, const QRect& rect, int linha, int,
                                       TColumn& coluna, bool selecionada) {
        // Read by row number, because painting covers rows other than the current record.
        const QString especie = QueryPV.RecordValue(linha, QueryPV[u"opnfesp"].Index()).toString().trimmed();
        const QColor cor = especie == QLatin1String("NF")   ? QColor(0x00, 0x80, 0x00)
                           : especie == QLatin1String("CF") ? QColor(Qt::blue)
                                                            : QColor(Qt::black);
        grade.DefaultDrawColumnCell(canvas, rect, linha, coluna, selecionada, cor);
    };
}

TFormCaixaBalcaoTEF::~TFormCaixaBalcaoTEF() = default;

void TFormCaixaBalcaoTEF::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
    CarregarPedidos();
}

void TFormCaixaBalcaoTEF::CarregarPedidos()
{
    QueryPV.Close();
    QueryPV.SetSQL(SQLPedidosCaixaBalcaoTEF());
    QueryPV.SetParams(Sessao().Empresa);
    AbrirDataSet(QueryPV);
    if (isVisible())
        DBGrid1->setFocus();
}

void TFormCaixaBalcaoTEF::DBGrid1DblClick()
{
    if (!QueryPV.Active() || QueryPV.IsEmpty() || QueryPV[u"pvcod"].AsInteger() <= 0)
        return;
    // An error raised while the receiving screen opens or runs is reported here instead of leaving
    // the double-click handler.
    try {
        TFormCaixaBalcaoRecebTEF receb(*this, QueryPV[u"pvempparcod"].AsInteger(), QueryPV[u"pvcod"].AsInteger());
        receb.ShowModal();
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

QVariantList TFormCaixaBalcaoTEF::valoresOperacao() const
{
    // A person (fewer than 12 digits) only on operations that sell to a CPF; the statuses the order may switch to.
    return {Sessao().Empresa, QueryPV[u"pvcliparcod"].AsInteger(),
            ObterFiltroStatusOperacao(QueryPV[u"opnfsta"].AsString(), true), QStringLiteral("0")};
}

void TFormCaixaBalcaoTEF::AtualizarOperacao()
{
    AtualizarEspecieOperacao(QueryPV);
}

void TFormCaixaBalcaoTEF::DBGrid1ColEnter()
{
    if (DBGrid1->SelectedIndex() == ColOperacao)
        if (TField* f = DBGrid1->SelectedField())
            m_valorEntrada = f->AsString();
}

// Example: entered at 10 and left at 12, the code is validated and the field's text becomes the
// remembered value, so leaving again without a change returns at once.
void TFormCaixaBalcaoTEF::DBGrid1ColExit()
{
    TField* campo = DBGrid1->SelectedField();
    if (DBGrid1->SelectedIndex() != ColOperacao || !campo || campo->AsString() == m_valorEntrada)
        return;
    const QVariantList valores = valoresOperacao();
    const TLookup& lookup = Lookups::OperacaoSaidaCliente;
    if (ValidarCodigoGrade(DBGrid1, {&QueryPV[u"opnfdes"]}, lookup.SQLCodigo(), lookup.Listagem(valores), true, valores))
        AtualizarOperacao();
    m_valorEntrada = campo->AsString();
}

void TFormCaixaBalcaoTEF::DBGrid1KeyPress(QChar& Key)
{
    AvancarColunaGrade(DBGrid1, Key);
    if (Key != u' ' || DBGrid1->SelectedIndex() != ColOperacao || !QueryPV.Active() || QueryPV.IsEmpty())
        return;
    // Clears the key, so the space that opened the search is not typed into the code as well.
    Key = QChar();
    if (MostrarPesquisaGrade(DBGrid1, {&QueryPV[u"opnfdes"]}, Lookups::OperacaoSaidaCliente.Listagem(valoresOperacao()),
                             false, true)) {
        AtualizarOperacao();
        // The code chosen in the search counts as the entry value, so leaving the column does not
        // validate it again.
        if (TField* f = DBGrid1->SelectedField())
            m_valorEntrada = f->AsString();
    }
}

} // namespace tavoren

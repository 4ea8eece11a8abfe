/*
 * Lets the user pick an own cheque, shows it with its titles and cancels its payment. The search
 * opens QueryCheque on the chosen row, mostrarCheque reads that row to open QueryDoc and fill the
 * edits, and the cancellation takes nothing but the cheque's id from it. An open, non-empty
 * QueryCheque is therefore what marks a cheque as chosen, and closing both queries takes the
 * screen back to its start.
 */
#include "UnCanCheque.h"

#include "finance/services/UnChequeProprio.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

namespace {

QString Dinheiro(TDecimal v)
{
    // The decimal is counted in ten-thousandths: 12.5 is held as 125000 and divided back to 12.5
    // before formatting.
    return FormatFloat(QString::fromLatin1(kFormatoDinheiro), double(v.Decimilesimos()) / 10000.0);
}

// A title of the cheque, on its account, of a payable kind and a cheque collection type, in the states given.
QString TituloDoCheque(const char* Status)
{
    // The text refers to the alias c, so it works only inside a query that names the cheque table
    // c. A title with a null agency or account is compared as '', and only the title's side is
    // trimmed. Status goes in as SQL text, so it must be a quoted list written in the code, not
    // typed input.
    return QStringLiteral("select 1 from doc d join tc on tc.tccod = d.doctccod and tc.tctdoc = 'CH' "
                          "where d.docnum = c.cheq_numero and d.docbancod = c.cheq_ban_id "
                          "and coalesce(trim(d.docag), '') = c.cheq_agencia and coalesce(trim(d.doccc), '') = c.cheq_ccorr "
                          "and d.doctipo in ('CPF','CPO') and d.docsta in (%1)")
        .arg(QLatin1String(Status));
}

} // namespace

TFrmCanCheque::TFrmCanCheque(QWidget* parent) : TFormBase(parent), DsDoc(&QueryDoc, false), DsCheque(&QueryCheque, false)
{
    DefinirAjudaBotao(this, 61);
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryCheque.Name = QStringLiteral("QueryCheque");
    // Aborting the insert keeps the list to the titles read from the database.
    QueryDoc.BeforeInsert = [](TDataSet&) { Abort(); };
    QueryDoc.DeclararDinheiro({QStringLiteral("docv"), QStringLiteral("docdesc"), QStringLiteral("docjuros"),
                               QStringLiteral("docdescb"), QStringLiteral("docjurosb")});
    QueryCheque.DeclararDinheiro({QStringLiteral("cheq_valor"), QStringLiteral("cheq_juros")});
    QueryCheque.SetSQL(QStringLiteral(
        "select cheq_id, cheq_dlanc, cheq_funparcod, cast(cheq_numero as integer) as cheq_numero, cheq_valor, "
        "cheq_ban_id, cheq_agencia, cheq_ccorr, cheq_emitente, cheq_nominal, cheq_juros from cheque "
        "where cheq_id = :0"));
    Componentes.Construir(AreaCliente(), DeclaracaoFrmCanCheque(), {{"doc", &DsDoc}});
    DBGridDoc->SetReadOnly(true);
    DBGridDoc->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void TFrmCanCheque::FormShow()
{
    TFormBase::FormShow();
    if (m_mostrada)
        return;
    m_mostrada = true;
    PrepararTela(this);
    limparCheque();
}

void TFrmCanCheque::limparCheque()
{
    for (QLineEdit* e : {EditCxCod, EditCxDes, EditNCheque, EditAg, EditCC, EditEmitente, EditNominal, EditValor,
                         EditJuros})
        e->clear();
    LabelTotal->setText(Dinheiro({}));
}

void TFrmCanCheque::tbBuscarClick()
{
    // Both conditions are needed: the first asks for at least one title in 'AC', the second drops
    // the cheque if any title is 'RN', 'BA' or 'EX'. With titles AC and AC it is offered, with AC
    // and BA it is not.
    const QString sql = QStringLiteral("select cheq_id, cheq_numero, cheq_valor, cheq_nominal, cheq_ban_id, "
                                       "cheq_agencia, cheq_ccorr from cheque c where cheq_numero like :0 "
                                       "and exists (%1) and not exists (%2) order by cheq_id desc")
                            .arg(TituloDoCheque("'AC'"), TituloDoCheque("'RN','BA','EX'"));
    // mostrarCheque reads the current row without checking, so a dismissed search or an empty
    // result has to stop here.
    if (!MostrarPesquisaDataSource(TConsultaBusca(sql), &DsCheque, nullptr, true) || !QueryCheque.Active() ||
        QueryCheque.IsEmpty())
        return;
    mostrarCheque();
}

void TFrmCanCheque::mostrarCheque()
{
    const int banco = QueryCheque[u"cheq_ban_id"].AsInteger();
    const QString agencia = QueryCheque[u"cheq_agencia"].AsString(), conta = QueryCheque[u"cheq_ccorr"].AsString();
    ReabrirDataSet(QueryDoc, SQLTitulosCheque(QueryCheque[u"cheq_numero"].AsString(), banco, agencia, conta,
                                              QString()));
    const TDecimal valor = QueryCheque[u"cheq_valor"].AsDecimal();
    LabelTotal->setText(Dinheiro(valor));
    EditValor->setText(Dinheiro(valor));
    EditJuros->setText(Dinheiro(QueryCheque[u"cheq_juros"].AsDecimal()));
    // Several cash accounts may share the bank, agency and account; the lowest code is taken. With
    // no match the list is empty, value(0) converts to 0 and the code is left blank.
    const QVariantList cx =
        AbrirConsultaValor(QStringLiteral("select cxcod, cxdes from cx where cxbancod = :0 and trim(cxcc) = :1 and "
                                          "trim(cxag) = :2 order by cxcod limit 1"),
                           QVariantList{banco, conta.trimmed(), agencia.trimmed()})
            .toList();
    EditCxCod->setText(cx.value(0).toInt() > 0 ? cx.value(0).toString() : QString());
    EditCxDes->setText(cx.value(1).toString());
    // Pads to six digits: 123 shows as 000123, while a longer number is shown whole.
    EditNCheque->setText(QStringLiteral("%1").arg(QueryCheque[u"cheq_numero"].AsInteger(), 6, 10, QLatin1Char('0')));
    EditAg->setText(agencia);
    EditCC->setText(conta);
    EditEmitente->setText(QueryCheque[u"cheq_emitente"].AsString());
    EditNominal->setText(QueryCheque[u"cheq_nominal"].AsString());
}

void TFrmCanCheque::tbCancelarClick()
{
    if (!QueryCheque.Active() || QueryCheque.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nenhum cheque para ser cancelado."), tmInformacao);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja Realmente Cancelar esse Cheque?"), tmConfirmacao) != mrYes)
        return;
    try {
        CancelarPagamentoCheque(TControleTransacao::ObterDatabase(), QueryCheque[u"cheq_id"].AsInteger(),
                                Sessao().Usuario);
    } catch (const std::exception& e) {
        // Nothing was changed: the cheque, its titles and their history as they were.
        MostrarMensagem(QStringLiteral("Erro ao cancelar o cheque.\r\n") + QString::fromUtf8(e.what()), tmAdvertencia);
        // Both queries stay open, so the same cheque is still selected and can be tried again.
        return;
    }
    // Closing the queries before clearing the edits makes a second click on the button end at the
    // "Nenhum cheque" message instead of sending the cancelled cheque's id again.
    QueryDoc.Close();
    QueryCheque.Close();
    limparCheque();
    MostrarMensagem(QStringLiteral("Cheque Cancelado com Sucesso"), tmInformacao);
}

void TFrmCanCheque::FormClose(TCloseAction& Action)
{
    QueryDoc.Close();
    QueryCheque.Close();
    TFormBase::FormClose(Action);
}

} // namespace tavoren

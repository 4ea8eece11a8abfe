/*
 * Runs the screen of one receivable account with its installments and its apportionment among cost
 * centres. The constructor gives the base form its queries, hangs the rules on the data sets'
 * events and builds the controls from a declaration. A new account gets installments typed in the
 * panel or divided from the total; saving posts QueryCPR, whose BeforePost runs antesGravarConta,
 * and then writes everything in a transaction. Fields are open only while inserting. A saved
 * account goes on through renegotiation, cancellation or settlement, each decided by the statuses
 * of its titles.
 */
#include "UnCPRRec.h"

#include "UnCRecebBusca.h"
#include "UnFormRenDocCReceb.h"
#include "finance/accountentry/UnFrameFormCPRPagResumo.h"
#include "finance/services/UnContaParcelas.h"
#include "finance/services/UnDMCPR.h"
#include "finance/services/UnImpressaoConta.h"
#include "finance/settlement/UnDivParc.h"
#include "finance/settlement/UnFormBaiRC.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/ProvedorRespostas.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "reports/UnDMImpressao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>

namespace tavoren {

namespace {

// A fixed locale, so amounts look the same whatever the workstation's settings. The static is
// built once, at the first use.
const QLocale& Brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

// Two decimals always, for example 1234.5 as 1.234,50. The apportionment's total is also read back
// from this text when saving, so the format must stay one that ConverterTextoNumero understands.
QString Dinheiro(double v) { return Brasil().toString(v, 'f', 2); }

// The kind hint of the account's type.
QString DicaTipo(const QString& tipo)
{
    static const QHash<QString, QString> dicas{{"CPF", "Contas A Pagar de Fornecedor"},
                                               {"CPC", "Contas A Pagar de Cliente"},
                                               {"CPO", "Contas A Pagar Outras"},
                                               {"CRF", "Contas A Receber de Fornecedor"},
                                               {"CRC", "Contas A Receber de Cliente"},
                                               {"CRO", "Contas A Receber Outras"}};
    // The code is trimmed before the search, so padding does not matter. An unknown type gives an
    // empty text and so no tooltip.
    return dicas.value(tipo.trimmed());
}

// The captions the required-field message names.
const std::pair<const char*, const char*> kLegendas[] = {
    {"cprcod", "Cod.Lan"}, {"cprempparcod", "Empresa"}, {"cprtipo", "Tipo"}, {"cprmodg", "Mod.Gerador"},
    {"cprparcod", "Cod.Parceiro"}, {"cprdocnum", "Documento"}, {"cprdocserie", "Série"}, {"cprdemi", "Dt.Emissão"},
    {"cprdlan", "Dt.Lanc"}, {"cprvt", "Valor"}, {"cprdevparcod", "Devedor"}, {"cpr_cart_codigo", "Carteira"},
    {"cpr_conta_id", "Conta"}, {"cpr_notafiscal", "Nota Fiscal (Complementar)"}};

} // namespace

// The coalesce in the installments' query keeps rows of null status: SQL's not in gives null for
// them, and they would drop out of the list. Rows in 'D' or 'X' are left out, and so count neither
// on the screen nor in GerarTitulos. The calculated fields are declared here because they are not
// columns of the selects.
TFormCPRRec::TFormCPRRec(QWidget* parent)
    : TFormContaEntrada(
          TDirecaoContaEntrada::Receber(),
          {.Conta = SQLContaPorCodigo(),
           .Parcelas = QStringLiteral("select * from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1 "
                                      "and coalesce(cprpgsta, '') not in ('D','X') order by cprpgcod"),
           .Rateio = QStringLiteral("select rc_id,rc_cprcod,rc_cprempparcod,rc_conta_id,rc_cc_id,rc_perc from "
                                    "rateio_conta where rc_cprcod = :0 and rc_cprempparcod=:1 order by rc_id"),
           .CamposParcelas = {TFieldDef("TCDes").Calculated(TFieldType::ftString, 40)},
           .CamposRateio = {TFieldDef("cc_descricao").Calculated(TFieldType::ftString, 60),
                            TFieldDef("valor").Calculated(TFieldType::ftFloat, 0)}},
          parent)
{
    // Field settings are made after opening, when the fields can be looked up by name, and are
    // made again at each opening.
    QueryCPR.AfterOpen = [this](TDataSet& d) {
        // A code written by the program (a choice in a list, a test) shows its descriptions as a typed one does.
        for (const char* c : {"cprempparcod", "cprparcod", "cpr_conta_id", "cpr_cc_id", "cprrcaparcod", "cpr_cart_codigo"})
            d[QString::fromLatin1(c)].OnChange = [this](TField&) { Componentes.PreencherDescricoes(&DsCPR); };
        // Being in kLegendas does two things: it gives the field its caption for messages and
        // makes it required. A field added there only for its caption would also block saving
        // while empty.
        for (const auto& [campo, legenda] : kLegendas) {
            TField& f = d[QString::fromLatin1(campo)];
            f.SetDisplayLabel(QString::fromUtf8(legenda));
            f.SetRequired(true);
        }
        d[u"cprvt"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        // Thousands are grouped for display only; while typing, the value stands without
        // separators.
        d[u"cprvt"].SetEditFormat(QStringLiteral("#0.00"));
        // Pads short codes to four digits: 7 shows as 0007, and a longer code stays whole.
        for (const char* c : {"cprcod", "cprempparcod"})
            d[QString::fromLatin1(c)].SetDisplayFormat(QStringLiteral("#0000"));
    };
    QueryCPRPg.AfterOpen = [](TDataSet& d) { d[u"cprpgv"].SetDisplayFormat(QStringLiteral("#,##0.00")); };
    QueryRateio.AfterOpen = [](TDataSet& d) {
        d[u"valor"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"rc_perc"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryCPR.OnNewRecord = [this](TDataSet& d) { PreencherNovaConta(d); };
    QueryCPR.BeforePost = [this](TDataSet& d) { antesGravarConta(d); };
    QueryCPRPg.OnCalcFields = [](TDataSet& d) {
        // Static, so the object outlives the call and is shared by every instance of this form,
        // instead of being made anew for each row calculated.
        static TDescricoesLembradas descricoes;
        d[u"TCDes"].SetAsString(descricoes.Descricao(Lookups::TipoCobranca, d[u"cprpgtccod"].Value()).toString());
    };
    QueryRateio.BeforePost = [](TDataSet& d) {
        // A null and a 0 both count as no cost centre. Abort throws, so the row is not posted;
        // when the post comes from antesGravarConta, it stops the saving of the account as well.
        if (d[u"rc_cc_id"].IsNull() || d[u"rc_cc_id"].AsInteger() == 0) {
            MostrarMensagem(QStringLiteral("Informe o Centro de Custo"), tmAdvertencia);
            Abort();
        }
    };
    QueryRateio.OnCalcFields = [this](TDataSet& d) {
        static TDescricoesLembradas descricoes;
        d[u"cc_descricao"].SetAsString(
            descricoes.Descricao(Lookups::CentroCustoNivelMaximo, d[u"rc_cc_id"].Value()).toString());
        // The money value is never stored, only the percentage: 25 % of an account of 800.00 shows
        // 200.00. It therefore follows a change of the account's value once recalculated.
        d[u"valor"].SetAsFloat(d[u"rc_perc"].AsFloat() / 100.0 * QueryCPR[u"cprvt"].AsFloat());
    };

    // The names tie the declaration's controls to the three data sources. Every lookup of a
    // control by name has to come after this call.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCPRRec(),
                          {{"cpr", &DsCPR}, {"cprpg", &DsCPRPg}, {"rateio", &DSRateio}});
    DBGridCP = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCP"));
    DBGrid1 = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid1"));
    EditTCDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes"));
    // The description is calculated from rc_cc_id, so the user changes the code and not the text.
    DBGrid1->ColumnByFieldName(QStringLiteral("cc_descricao"))->SetReadOnly(true);

    // The apportionment's cost-centre cell, and the share typed as a percentage or as money.
    DBGrid1->OnColExit = [this](TDBGrid& g) {
        // The lookup finishes with the cell before the share is worked out. An account value of 0
        // ends the handler, as the division below would have no meaning.
        m_celulasRateio->SairColuna();
        TField* f = g.SelectedField();
        if (!f || !QueryRateio.IsEditing() || QueryCPR[u"cprvt"].AsFloat() == 0)
            return;
        // Money typed in the calculated column is turned into the stored percentage: 200.00 on an
        // account of 800.00 gives 200 x 100 / 800 = 25. Leaving any other column changes nothing
        // here.
        if (f->FieldName() == QLatin1String("valor"))
            QueryRateio[u"rc_perc"].SetAsFloat(f->AsFloat() * 100.0 / QueryCPR[u"cprvt"].AsFloat());
    };
    // The handler above uses this member only when it runs, so it must exist before the user can
    // leave a column.
    m_celulasRateio = new TCriadorLookupGrid(DBGrid1);
    m_celulasRateio->AdicionarColuna(DBGrid1->ColumnByFieldName(QStringLiteral("rc_cc_id")),
                                     {&QueryRateio[u"cc_descricao"]}, Lookups::CentroCustoNivelMaximo);

    LigarPainelParcela({.Quantidade = EditQtdePar, .Parcela = EditParcela, .Valor = Edit2, .Cobranca = EditTCCod,
                        .DescricaoCobranca = EditTCDes, .Vencimento = MEditVenc, .Competencia = MkEditComp,
                        .Grade = DBGridCP});
    // An emptied value box becomes zero on leaving, so the panel's later steps find a number in
    // it.
    TEventosControle::De(Edit2)->OnExit = [this](QWidget*) {
        if (Edit2->text().trimmed().isEmpty())
            Edit2->setText(QStringLiteral("0,00"));
    };
    TEventosControle::De(Componentes.Controle<QWidget>(QStringLiteral("DBEdit8")))->OnExit = [this](QWidget*) {
        VerificarValorConta();
    };
    for (const char* nome : {"DBEdit6", "DBEdit7", "DBEdit4", "DBEdit9", "DBEdit5"})
        TEventosControle::De(Componentes.Controle<QWidget>(QLatin1String(nome)))->OnExit = [this](QWidget*) {
            VerificarEmissao();
        };
    // Buttons and fields follow each change of the data source's state, so the code that starts or
    // ends an insert need not set them.
    connect(&DsCPR, &TDataSource::stateChanged, this, [this] { aoMudarEstado(); });
    PageControl1->setCurrentIndex(0);
    FrameFormCPRPagResumo1->DefinirDirecao(QStringLiteral("RECEBER"));
}

// The explicit aoMudarEstado sets the controls for the first showing, even if no change of state
// has been signalled yet.
void TFormCPRRec::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryCPR);
    aoMudarEstado();
}

// ---- state ------------------------------------------------------------------------------------------------------

void TFormCPRRec::aoMudarEstado()
{
    // Only an insert opens the fields, not an edit: the groups, the installment count and the
    // apportionment grid all follow this one flag.
    const bool inserindo = QueryCPR.State() == TDataSetState::dsInsert;
    AtualizarBarraConta();
    // Set after AtualizarBarraConta, so these two buttons stay enabled whatever the bar decided.
    // tbBaixarClick therefore has to check the titles itself.
    Componentes.Controle<QAbstractButton>(QStringLiteral("tbBaixar"))->setEnabled(true);
    Componentes.Controle<QAbstractButton>(QStringLiteral("ToolButton3"))->setEnabled(true);
    Componentes.Habilitar(QStringLiteral("parcela"), inserindo);
    Componentes.Habilitar(QStringLiteral("edicao"), inserindo);
    Componentes.Habilitar(QStringLiteral("chave"), inserindo);
    EditQtdePar->setReadOnly(!inserindo);
    DBGrid1->SetReadOnly(!inserindo);
}

// Without an open account that has a code, both the tooltip and the number are cleared, so nothing
// of the previous account stays on view.
void TFormCPRRec::AposRolarConta()
{
    const bool conta = QueryCPR.Active() && !QueryCPR[u"cprcod"].IsNull();
    Componentes.Controle<QWidget>(QStringLiteral("DBEdit10"))->setToolTip(conta ? DicaTipo(QueryCPR[u"cprtipo"].AsString())
                                                                                  : QString());
    if (auto* codigo = Componentes.Controle<QLabel>(QStringLiteral("PanelCodigo")))
        codigo->setText(QStringLiteral(" Código => ") +
                        (conta ? QStringLiteral("%1").arg(QueryCPR[u"cprcod"].AsInteger(), 4, 10, QLatin1Char('0'))
                               : QString()));
    AbrirDependentesConta();
}

// Going from one saved account to another need not change the data source's state, so the controls
// are refreshed explicitly. The search window and tbExcluirClick come through here too.
void TFormCPRRec::AbrirConta(int Codigo, int Empresa)
{
    CarregarConta(Codigo, Empresa);
    aoMudarEstado();
}

// ---- new account ------------------------------------------------------------------------------------------------

void TFormCPRRec::tbNovoClick()
{
    NovaConta();
}

// ---- installments -------------------------------------------------------------------------------------------------

void TFormCPRRec::DividirTotal()
{
    DividirValorConta();
}

// Divides the account's value into equal steps of Intervalo from the first date, after asking when
// the plan is longer than the client's term. Refusing the question leaves the installments as they
// were.
void TFormCPRRec::GerarParcelasDivididas(int Quantidade, int TipoCobranca, QDate Primeiro, int Intervalo,
                                         bool MesmoDia)
{
    // No quantity means there is nothing to divide: an empty list is passed on and the client's
    // term is not consulted.
    if (Quantidade <= 0) {
        AcrescentarParcelas({}, TipoCobranca);
        return;
    }
    const int parceiro = QueryCPR[u"cprparcod"].AsInteger();
    // The term belongs to clients, so a partner not found in cli is not limited by it.
    if (ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod=:0"), parceiro)) {
        const int prazo = ObterPrazoMaximoCliente(parceiro);
        // The length compared is quantity times interval, even with MesmoDia: 4 installments of 30
        // days count as 120, so a client with a term of 90 brings the question up. A longer plan
        // is a warning the user may accept, not a refusal.
        if (prazo < Quantidade * Intervalo &&
            MostrarMensagem(QStringLiteral("O prazo dado excede o prazo máximo do cliente.\r\nPrazo dado em cada "
                                           "pracela: %1 dias\r\nQuantidade de Parcelas: %2 dias\r\nPrazo calculado : "
                                           "%3 dias\r\nPrazo máximo do cliente: %4 dias")
                                .arg(Intervalo)
                                .arg(Quantidade)
                                .arg(Quantidade * Intervalo)
                                .arg(prazo),
                            tmConfirmacao) != mrYes) {
            // The quantity is cleared and focused so that the user can enter a shorter plan.
            EditQtdePar->clear();
            EditQtdePar->setFocus();
            return;
        }
    }
    // The value is passed as an exact decimal, not as a double, so the division starts from the
    // account's cents.
    AcrescentarParcelas(tavoren::GerarParcelas(Quantidade, QueryCPR[u"cprvt"].AsDecimal(), Primeiro, Intervalo, MesmoDia),
                        TipoCobranca);
}

// Checks in the order of the panel and stops at the first failure, in most cases with the focus on
// the box at fault. On true, both dates have been completed and checked, which LancarParcela needs
// to parse them.
bool TFormCPRRec::validarParcela()
{
    if (!ValidarPainelParcela())
        return false;
    const int parceiro = QueryCPR[u"cprparcod"].AsInteger();
    // Completed before anything reads it, and written back so that the user sees the date that
    // will be used.
    MEditVenc->setText(CompletarData(MEditVenc->text()));
    if (ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod=:0"), parceiro)) {
        // Tested already here because the days below are counted from this date; the same test
        // further down serves partners who are not clients.
        if (!ValidarData(MEditVenc->text())) {
            MEditVenc->setFocus();
            return false;
        }
        const QDate lancamento = QueryCPR[u"cprdlan"].AsDate();
        const QDate vencimento = QDate::fromString(MEditVenc->text(), QStringLiteral("dd/MM/yyyy"));
        const int prazo = ObterPrazoMaximoCliente(parceiro);
        // Counted from the account's launch date, not from today: launched on 01/03 and due on
        // 30/04 gives 60 days, so a term of 45 asks for confirmation.
        const qint64 dias = lancamento.daysTo(vencimento);
        if (dias > prazo &&
            MostrarMensagem(QStringLiteral("A data de vencimento excede o prazo máximo para esse cliente.\r\nData de "
                                           "lançamento: %1\r\nData de vencimento: %2\r\nPrazo calculado entre as datas: "
                                           "%3 dias\r\nPrazo máximo do cliente: %4 dias")
                                .arg(lancamento.toString(QStringLiteral("dd/MM/yyyy")), MEditVenc->text())
                                .arg(dias)
                                .arg(prazo),
                            tmConfirmacao) != mrYes) {
            MEditVenc->setFocus();
            return false;
        }
    }
    if (!ValidarData(MEditVenc->text())) {
        MEditVenc->setFocus();
        return false;
    }
    MkEditComp->setText(CompletarData(MkEditComp->text()));
    if (!ValidarData(MkEditComp->text())) {
        MkEditComp->setFocus();
        return false;
    }
    // Asked last, when both dates are known to be valid and no other check can refuse the
    // installment.
    return VencimentoConfirmado(QDate::fromString(MEditVenc->text(), QStringLiteral("dd/MM/yyyy")), MkEditComp);
}

// An abort has its own handler ahead of the general one, so it ends quietly and leaves the focus
// where it is. Any other error is shown.
void TFormCPRRec::LancarParcela()
{
    try {
        if (!validarParcela())
            return;
        EscreverParcela(QDate::fromString(MEditVenc->text(), QStringLiteral("dd/MM/yyyy")),
                        QDate::fromString(MkEditComp->text(), QStringLiteral("dd/MM/yyyy")));
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reached after a success and after a shown error alike, ready for the next installment; a
    // failed check has returned earlier with the focus on its own box.
    EditParcela->setFocus();
}

void TFormCPRRec::AtualizarTotaisRateio()
{
    double perc = 0, valor = 0;
    if (QueryRateio.Active())
        QueryRateio.VisitarRegistros([&](bool) {
            perc += QueryRateio[u"rc_perc"].AsFloat();
            valor += QueryRateio[u"rc_perc"].AsFloat() / 100.0 * QueryCPR[u"cprvt"].AsFloat();
        });
    Componentes.Controle<QLabel>(QStringLiteral("LblRateio"))->setText(Dinheiro(perc));
    Componentes.Controle<QLabel>(QStringLiteral("LblValor"))->setText(Dinheiro(valor));
}

// ---- saving ----------------------------------------------------------------------------------------------------------

void TFormCPRRec::antesGravarConta(TDataSet& d)
{
    // Runs as the account's BeforePost, so any exception here keeps it from being posted. An empty
    // note takes the document number before the required fields are checked, since that field is
    // itself required.
    if (d[u"cpr_notafiscal"].AsString().trimmed().isEmpty())
        d[u"cpr_notafiscal"].SetAsString(d[u"cprdocnum"].AsString());
    // A row still being typed is posted first, so that it belongs to what is saved and passes the
    // cost centre's check.
    if (QueryRateio.IsEditing())
        QueryRateio.Post();
    VerificarParcelasConta();
    // The label's text is already rounded to two decimals, so tiny differences of binary sums do
    // not break the comparison with 100: 33.33 + 33.33 + 33.34 passes. A total of 0 means no
    // apportionment, which is allowed; 60 alone is refused.
    const double rateio = ConverterTextoNumero(Componentes.Controle<QLabel>(QStringLiteral("LblRateio"))->text());
    if (rateio > 0 && rateio != 100)
        throw std::runtime_error("O Rateio não está totalizando 100%");
    // The question about a duplicate is for new accounts only, as a saved one would match itself.
    if (d.State() == TDataSetState::dsInsert && !ContaDuplicadaConfirmada())
        Abort();
    ValidarCamposObrigatorios(d);
    // The debtor of a new account is its partner. The code comes from the company's sequence and
    // is taken last, after the checks above, so a refusal there uses up no number.
    if (d.State() == TDataSetState::dsInsert) {
        d[u"cprdevparcod"].SetValue(d[u"cprparcod"].Value());
        d[u"cprcod"].SetAsInteger(int(ObterProximoValorSequencia(SequenciaContas(d[u"cprempparcod"].AsInteger()))));
    }
}

// The second argument is ignored: the label is the bare number, such as 2.
QString TFormCPRRec::RotuloParcela(int Numero, int) const
{
    return QString::number(Numero);
}

// Makes one title for each installment in the list, using the account's current row for the shared
// data. The guard keeps the bound controls still during the walk, which ends past the last row.
void TFormCPRRec::GerarTitulos()
{
    TControlesDesligados guarda(QueryCPRPg);
    for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next()) {
        GerarTituloParcela(dbkuo(), TituloParcelaDados(QueryCPR, QueryCPRPg, Sessao().Usuario));
    }
}

void TFormCPRRec::tbGravarClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja continuar?"), tmConfirmacao) != mrYes)
        return;
    try {
        // A click on the toolbar may leave the focus in an edit box, so the code typed there is
        // checked here before the save goes on.
        Componentes.ValidarCodigoExistente(QApplication::focusWidget());
        // An insert that reached the cache but failed to be written is still a new account.
        const bool inserindo = QueryCPR.State() == TDataSetState::dsInsert || QueryCPR.UpdatesPending();
        if (QueryCPR.IsEditing())
            QueryCPR.Post();
        GravarContaNaTransacao(false, inserindo);
        // The code is assigned while posting, so the number shown and the dependent data are
        // refreshed only now.
        AposRolarConta();
        aoMudarEstado();
    } catch (const EAbort&) {
        // Unlike in LancarParcela, an abort is reported here, so the user knows that the account
        // was not saved.
        MostrarMensagem(QStringLiteral("Operation aborted"), tmAdvertencia);
    } catch (const TExcecaoDataSet& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- what an account saved may go to -------------------------------------------------------------------------------

void TFormCPRRec::tbAlterarClick()
{
    // The map's keys are the statuses found among the account's titles. With no titles, or with
    // 'EX' as the only status, there is nothing to renegotiate and the click does nothing.
    const QMap<QString, int> titulos = StatusTitulos();
    if (titulos.isEmpty() || (titulos.size() == 1 && titulos.contains(QStringLiteral("EX"))))
        return;
    AbrirRenegociacaoConta();
}

void TFormCPRRec::tbExcluirClick()
{
    if (!QueryCPR.Active() || QueryCPR[u"cprcod"].IsNull())
        return;
    // One settled title is enough to stop the cancellation, even if the others are open: the
    // settlement has to be reversed first. This is tested before the question, so the user is not
    // asked in vain.
    if (StatusTitulos().contains(QStringLiteral("BA"))) {
        MostrarMensagem(QStringLiteral("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; "
                                       "primeiro, deve-se estornar a baixa destas parcelas !"),
                        tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta conta?"), tmConfirmacao) != mrYes)
        return;
    // Both keys are kept in locals, because the account is loaded again with them afterwards.
    const int codigo = QueryCPR[u"cprcod"].AsInteger(), empresa = QueryCPR[u"cprempparcod"].AsInteger();
    try {
        CancelarConta(dbkuo(), empresa, codigo, Sessao().Usuario);
    } catch (const std::exception& e) {
        // After a failure the account on the screen is left as it was and is not loaded again.
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    // Loads the account again so that the screen shows what the cancellation left in the database.
    AbrirConta(codigo, empresa);
}

void TFormCPRRec::tbBaixarClick()
{
    // Open titles win over settled ones: an account with one title in 'BA' and two in 'LA' still
    // opens the settlement for the rest. Only when none is in 'LA' or 'AN' does 'BA' bring the
    // message that it was settled before; every other case counts as not yet effective.
    const QMap<QString, int> titulos = StatusTitulos();
    if (titulos.contains(QStringLiteral("LA")) || titulos.contains(QStringLiteral("AN")))
        AbrirBaixaConta(true, QueryCPR[u"cprdemi"].AsDate());
    else if (titulos.contains(QStringLiteral("BA")))
        MostrarMensagem(QStringLiteral("Documento já baixado anteriormente."), tmAdvertencia);
    else
        MostrarMensagem(QStringLiteral("O documento selecionado não esta efetivado, portanto não pode ser baixado."),
                        tmAdvertencia);
}

void TFormCPRRec::ToolButton3Click()
{
    // The window lives on the stack and is modal, so the callback's pointer to this form stays
    // valid for as long as it can be called.
    TFormCRecebBusca busca([this](int codigo, int empresa) { AbrirConta(codigo, empresa); });
    busca.ShowModal();
}

} // namespace tavoren

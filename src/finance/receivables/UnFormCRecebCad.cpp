/*
 * Keeps a receivable entry, its installments and its cost-centre shares in step while they are
 * edited, and saves them together. The constructor wires the datasets, controls and toolbar; after
 * that, state changes arrive in aoMudarEstado and record changes in aoMudarRegistro, which reopens
 * the shares of the entry shown. Installments reach DM->QCPRPg either by splitting the total
 * (EditQtdeParKeyDown, then GerarParcelas) or through the row editor (Edit1Exit, then
 * ConfirmarParcela). Both routes leave the writing to tbGravarClick, which posts what is open,
 * completes the shares, hands everything to GravarContaComTitulos and reads the entry again. Texts
 * remembered when a field is entered decide whether leaving it counts as a change.
 */
#include "UnFormCRecebCad.h"

#include "finance/services/UnContaParcelas.h"
#include "finance/services/UnImpressaoConta.h"
#include "finance/settlement/UnDivParc.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/ConsultaBusca.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnCriadorLookupGrid.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosEdicao.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>

namespace tavoren {

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// A text that does not fit the pattern, or a day that does not exist such as 31/02/2024, gives an
// invalid date; ConfirmarParcela tests for that.
QDate LerData(const QLineEdit* e) { return QDate::fromString(e->text(), kFormatoData); }

// The captions a required-field refusal names.
const std::pair<const char*, const char*> kObrigatorios[] = {
    {"cprempparcod", "Empresa"}, {"cprparcod", "Parceiro"}, {"cpr_conta_id", "Conta"},
    {"cprdemi", "Dt.Emissão"},   {"cprdlan", "Dt.Lançamento"}, {"cprvt", "Valor Total"}};

} // namespace

TFormCRecebCad::TFormCRecebCad(QWidget* parent)
    : TFormCRUD(parent),
      USRateio(TUpdateSQL::Table(QStringLiteral("rateio_conta"), {QStringLiteral("rc_id")}, true)),
      QueryRateio(QStringLiteral("select rc_id,rc_cprcod,rc_cprempparcod,rc_conta_id,rc_cc_id,rc_perc from rateio_conta "
                                 "where rc_cprcod = :0 and rc_cprempparcod=:1 order by rc_id"),
                  {}, &USRateio),
      DSRateio(&QueryRateio, false)
{
    // Must come first: the handlers and bindings below dereference DM, which this call creates if
    // needed.
    GetDataSourcePrincipal();
    DefinirAjudaBotao(this, 98);
    QueryRateio.Name = QStringLiteral("QueryRateio");
    // Shares stay in memory until the save, so abandoning an entry only takes a CancelUpdates.
    QueryRateio.SetCachedUpdates(true);
    // Neither field is in the select; OnCalcFields fills both.
    QueryRateio.SetFieldDefs({TFieldDef("cc_descricao").Calculated(TFieldType::ftString, 60),
                              TFieldDef("valor").Calculated(TFieldType::ftFloat, 0)});
    QueryRateio.AfterOpen = [](TDataSet& d) {
        d[u"valor"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"rc_perc"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryRateio.OnCalcFields = [this](TDataSet& d) {
        d[u"cc_descricao"].SetAsString(Lookups::CentroCustoNivelMaximo.Descricao(d[u"rc_cc_id"].Value()));
        // Only the percentage is stored; the money follows from the entry's total, so 25 on a
        // total of 1.200,00 shows 300,00.
        d[u"valor"].SetAsFloat(d[u"rc_perc"].AsFloat() / 100.0 * DM->QCPR[u"cprvt"].AsFloat());
    };
    QueryRateio.OnNewRecord = [this](TDataSet& d) {
        // The entry may have no code yet at this point; GravarRateio fills it in before the save.
        d[u"rc_cprcod"].SetValue(DM->QCPR[u"cprcod"].Value());
        d[u"rc_cprempparcod"].SetValue(DM->QCPR[u"cprempparcod"].Value());
        d[u"rc_conta_id"].SetValue(DM->QCPR[u"cpr_conta_id"].Value());
        // Zero marks a share without an identifier; GravarRateio draws one from the sequence for
        // each such row.
        d[u"rc_id"].SetAsInteger(0);
    };
    QueryRateio.BeforePost = [](TDataSet& d) {
        if (d[u"rc_cc_id"].AsInteger() == 0) {
            MostrarMensagem(QStringLiteral("Informe o Centro de Custo"), tmAdvertencia);
            // Stops the post without a second message: tbGravarClick catches EAbort and shows
            // nothing.
            Abort();
        }
    };
    QueryRateio.AfterPost = [this](TDataSet&) {
        if (!m_silenciarRateio)
            TotalizarRateio();
    };
    // Copies the handler as it stands now, so this line has to stay below the assignment of
    // AfterPost.
    QueryRateio.AfterDelete = QueryRateio.AfterPost;

    // The data module's own handlers stay; the screen adds its captions and formats.
    const TDataSetNotifyEvent aposAbrir = DM->QCPR.AfterOpen;
    // The earlier handler is held by value in the lambda. Calling it through DM->QCPR.AfterOpen
    // instead would call this same handler again without end.
    DM->QCPR.AfterOpen = [this, aposAbrir](TDataSet& d) {
        if (aposAbrir)
            aposAbrir(d);
        for (const auto& [campo, legenda] : kObrigatorios) {
            TField& f = d[QString::fromLatin1(campo)];
            f.SetDisplayLabel(QString::fromUtf8(legenda));
            f.SetRequired(true);
        }
        d[u"cprvt"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"cprvt"].SetEditFormat(QStringLiteral("#0.00"));
        for (const char* c : {"cprempparcod", "cprparcod", "cpr_conta_id", "cpr_cc_id", "cprrcaparcod"})
            d[QString::fromLatin1(c)].OnChange = [this](TField&) { Componentes.PreencherDescricoes(&DM->DsCPR); };
    };
    DM->QCPRPg.AfterOpen = [](TDataSet& d) { d[u"cprpgv"].SetDisplayFormat(QStringLiteral("#,##0.00")); };

    // The names cpr, cprpg and rateio tie the declared controls to their data sources. The lookups
    // by control name further down need the controls built here.
    Componentes.Construir(AreaCliente(), DeclaracaoFormCRecebCad(),
                          {{"cpr", &DM->DsCPR}, {"cprpg", &DM->DsCPRPg}, {"rateio", &DSRateio}});
    DBGridCP = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCP"));
    DBGridRateio = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridRateio"));
    EditTCDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes"));
    DBGridCP->SetReadOnly(true);
    // The description is worked out from rc_cc_id, so typing over it would have no meaning. The
    // "valor" column is left open because OnColExit turns it into a percentage.
    DBGridRateio->ColumnByFieldName(QStringLiteral("cc_descricao"))->SetReadOnly(true);

    for (QToolButton* b : {tbListagem, tbCopiar})
        b->hide();
    connect(tbNovo, &QToolButton::clicked, this, &TFormCRecebCad::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormCRecebCad::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormCRecebCad::tbGravarClick);
    connect(tbExcluir, &QToolButton::clicked, this, &TFormCRecebCad::tbExcluirClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormCRecebCad::tbBuscarClick);
    connect(tbImprimir, &QToolButton::clicked, this, &TFormCRecebCad::tbImprimirClick);

    // The row editor.
    TEventosControle::De(Edit1)->OnEnter = [this](QWidget*) { m_parcelaAoEntrar = Edit1->text(); };
    TEventosControle::De(Edit1)->OnExit = [this](QWidget*) { Edit1Exit(); };
    TEventosControle::De(Edit1)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(Edit2)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, Edit2->text(), false, false);
    };
    TEventosControle::De(Componentes.Controle<QWidget>(QStringLiteral("DBEditDocNum")))->OnKeyPress =
        [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    // Enter must reach the key handler below instead of moving the focus, since here it starts the
    // split.
    EditQtdePar->setProperty("EnterComoTab", false);
    TEventosControle::De(EditQtdePar)->OnEnter = [this](QWidget*) { m_qtdeAoEntrar = EditQtdePar->text(); };
    TEventosControle::De(EditQtdePar)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            // Emptying the key consumes the Enter, so it is not also handled as typed text.
            k = QChar();
            EditQtdeParKeyDown();
        } else {
            FiltrarTeclaNumerica(k);
        }
    };
    TEventosControle::De(EditQtdePar)->OnExit = [this](QWidget*) { EditQtdeParExit(); };
    // Same arrangement as the quantity: Enter in the last field of the row editor writes the
    // installment.
    MkEditComp->setProperty("EnterComoTab", false);
    TEventosControle::De(MkEditComp)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            ConfirmarParcela();
        }
    };
    DBGridCP->OnDblClick = [this](TDBGrid&) { DBGridCPDblClick(); };
    for (const char* nome : {"DBEditDemi", "DBEditDlan"})
        TEventosControle::De(Componentes.Controle<QWidget>(QLatin1String(nome)))->OnExit = [this](QWidget*) {
            verificarDatas();
        };

    // The apportionment's cost-centre cell, and the share typed as a percentage or as money.
    m_celulasRateio = new TCriadorLookupGrid(DBGridRateio);
    m_celulasRateio->AdicionarColuna(DBGridRateio->ColumnByFieldName(QStringLiteral("rc_cc_id")),
                                     {&QueryRateio[u"cc_descricao"]}, Lookups::CentroCustoNivelMaximo);
    DBGridRateio->OnColExit = [this](TDBGrid& g) {
        m_celulasRateio->SairColuna();
        TField* f = g.SelectedField();
        // The total is the divisor below, so a missing or zero total leaves the percentage as it
        // was.
        const double total = DM->QCPR[u"cprvt"].AsFloat();
        if (!f || !QueryRateio.IsEditing() || total == 0)
            return;
        // Money typed in "valor" is turned back into the stored share: 300,00 on a total of
        // 1.200,00 sets rc_perc to 25, from which OnCalcFields works out the same money again.
        if (f->FieldName() == QLatin1String("valor"))
            QueryRateio[u"rc_perc"].SetAsFloat(f->AsFloat() * 100.0 / total);
    };

    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { aoMudarEstado(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { aoMudarRegistro(); };
    PageControl1->setCurrentIndex(0);
    // Runs last, once the controls and the state handlers it may reach are in place.
    Inicializar();
}

TDataSource* TFormCRecebCad::GetDataSourcePrincipal()
{
    // One data module per screen: a second one would lack the handlers the constructor attached to
    // the first.
    if (!DM)
        DM = new TDMCprCprpg(this);
    return &DM->DsCPR;
}

void TFormCRecebCad::FormShow()
{
    TFormCRUD::FormShow();
    PrepararTela(this, nullptr);
    // Applies the current state to the controls even if no change of state has been announced
    // since they were built.
    aoMudarEstado(estadoAtual());
}

// ---- state -----------------------------------------------------------------------------------------------------------

void TFormCRecebCad::aoMudarEstado(TEstadoTela Estado)
{
    const bool editando = Estado != TEstadoTela::tetConsulta;
    const bool inserindo = Estado == TEstadoTela::tetInsercao;
    // An entry with a cprnfcod above zero keeps its "chave" controls locked even while it is
    // edited. Active() is tested first because the field can only be read on an open dataset.
    const bool daNota = DM->QCPR.Active() && DM->QCPR[u"cprnfcod"].AsInteger() > 0;
    Componentes.Habilitar(QStringLiteral("parcela"), editando);
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    Componentes.Habilitar(QStringLiteral("chave"), editando && !daNota);
    // Open only while inserting; altering a stored entry leaves this group off.
    Componentes.Habilitar(QStringLiteral("rca"), inserindo);
    DBGridRateio->SetReadOnly(!editando);
    // A number remembered from one edit must not make Edit1Exit skip the same number in the next.
    if (!editando)
        m_parcelaAoEntrar.clear();
}

void TFormCRecebCad::aoMudarRegistro()
{
    Componentes.PreencherDescricoes(&DM->DsCPR);
    const bool conta = DM->QCPR.Active() && !DM->QCPR.IsEmpty();
    // Without a record the code falls back to 0 and the company to the session's, so the queries
    // below still get usable parameters.
    const int codigo = conta ? DM->QCPR[u"cprcod"].AsInteger() : 0;
    const int empresa = conta ? DM->QCPR[u"cprempparcod"].AsInteger() : Sessao().Empresa;
    // Counts the stored rows, not those held in DM->QCPRPg. Zero is shown as a blank quantity.
    const int parcelas = AbrirConsultaValor(QStringLiteral("select count(*) from cprpg where cprpgcprempparcod=:0 and "
                                                           "cprpgcprcod=:1"),
                                            QVariantList{empresa, codigo})
                             .toInt();
    EditQtdePar->setText(parcelas > 0 ? QString::number(parcelas) : QString());
    QueryRateio.Close();
    // Here the code is :0 and the company :1, the reverse of the count above; swapped, the query
    // would look for another entry's shares.
    QueryRateio.Open(QVariantList{codigo, empresa});
    TotalizarRateio();
}

void TFormCRecebCad::TotalizarRateio()
{
    // Both sums start at zero, so a closed or empty apportionment shows 0,00.
    double perc = 0, valor = 0;
    if (QueryRateio.Active())
        QueryRateio.VisitarRegistros([&](bool) {
            perc += QueryRateio[u"rc_perc"].AsFloat();
            valor += QueryRateio[u"valor"].AsFloat();
        });
    // More than display: tbGravarClick reads this label back for its 100% test, so the two
    // decimals take part in it. Three shares of 33,33 give 99,99 and are refused, while three of
    // 33,333 add up to 99,999, show as 100,00 and pass.
    Componentes.Controle<QLabel>(QStringLiteral("LblRateio"))->setText(FormatFloat(QStringLiteral("#,##0.00"), perc));
    Componentes.Controle<QLabel>(QStringLiteral("LblValor"))->setText(FormatFloat(QStringLiteral("#,##0.00"), valor));
}

void TFormCRecebCad::AbrirConta(int Codigo)
{
    m_novaPendente = false;
    // Shares pending for the entry being left must go before another is opened, or the next save
    // would still find them.
    QueryRateio.CancelUpdates();
    DM->Abrir(Codigo);
}

// ---- toolbar ---------------------------------------------------------------------------------------------------------

void TFormCRecebCad::tbNovoClick()
{
    // Opening code 0 gives the insert below an open dataset to work on.
    if (!DM->QCPR.Active())
        DM->Abrir(0);
    m_novaPendente = false;
    Controle()->Novo();
    TDataSet& d = DM->QCPR;
    d[u"cprtipo"].SetAsString(QStringLiteral("CRO"));
    d[u"cprmodg"].SetAsString(QStringLiteral("MA"));
    // The lowest cart_codigo is the starting value.
    d[u"cpr_cart_codigo"].SetValue(
        AbrirConsultaValor(QStringLiteral("select cart_codigo from carteiras order by cart_codigo limit 1 ")));
    LimparEditor();
    Componentes.Controle<QWidget>(QStringLiteral("DBEditEmpCod"))->setFocus();
}

void TFormCRecebCad::tbAlterarClick()
{
    // A refusal is shown here because an exception must not leave a slot and pass into Qt's event
    // loop.
    try {
        Controle()->Alterar();
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormCRecebCad::GravarRateio()
{
    // With no share touched there is nothing to complete, and the rows are not edited for nothing.
    if (!QueryRateio.UpdatesPending())
        return;
    // Each Post in the loop fires AfterPost; the flag keeps TotalizarRateio from visiting the rows
    // while this loop is walking through them.
    m_silenciarRateio = true;
    {
        TControlesDesligados guarda(QueryRateio);
        for (QueryRateio.First(); !QueryRateio.Eof(); QueryRateio.Next()) {
            QueryRateio.Edit();
            // Shares added before the entry had its code take it now; those already tied to an
            // entry keep theirs.
            if (QueryRateio[u"rc_cprcod"].AsInteger() == 0)
                QueryRateio[u"rc_cprcod"].SetValue(DM->QCPR[u"cprcod"].Value());
            // Copied to each share, stored ones included, because the entry's company may have
            // changed since the share was added.
            QueryRateio[u"rc_cprempparcod"].SetValue(DM->QCPR[u"cprempparcod"].Value());
            // Only rows still at zero draw a number: shares with the identifiers 7, 0 and 0 use up
            // two.
            if (QueryRateio[u"rc_id"].AsInteger() == 0)
                QueryRateio[u"rc_id"].SetValue(AbrirConsultaValor(QStringLiteral("select nextval('seq_rateio_conta');")));
            QueryRateio.Post();
        }
    }
    m_silenciarRateio = false;
}

void TFormCRecebCad::tbGravarClick()
{
    TQuery& conta = DM->QCPR;
    if (!conta.Active() || (!conta.IsEditing() && !conta.UpdatesPending() && !DM->QCPRPg.UpdatesPending()))
        return;
    TAguarde aguarde(2);
    try {
        // Clicking a tool button does not move the focus by default, so the field being typed in
        // may not have had its exit check yet.
        Componentes.ValidarCodigoExistente(QApplication::focusWidget());
        // Has to precede the test below: the post fires AfterPost, which refreshes the label that
        // the test reads.
        if (QueryRateio.IsEditing())
            QueryRateio.Post();
        const double rateio = ConverterTextoNumero(Componentes.Controle<QLabel>(QStringLiteral("LblRateio"))->text());
        // A sum of zero passes, since an entry may go without apportionment; shares of 60 and 30
        // give 90 and are refused.
        if (rateio > 0 && rateio != 100)
            throw std::runtime_error("O Rateio não está totalizando 100%");
        // An insert that reached the cache but failed to be written is still a new entry.
        const bool nova = conta.State() == TDataSetState::dsInsert || m_novaPendente;
        // Posting ends the dsInsert state, which is why nova is worked out before this line.
        if (conta.IsEditing())
            conta.Post();
        if (DM->QCPRPg.IsEditing())
            DM->QCPRPg.Post();
        // Set before the write: if that fails, the next try finds the entry already posted, and
        // only this flag still tells it is new.
        m_novaPendente = nova;
        // Follows the post of the entry so that the shares copy its final code and company.
        GravarRateio();
        GravarContaComTitulos(dbkuo(), *DM, {&QueryRateio}, nova, Sessao().Usuario);
        const int codigo = conta[u"cprcod"].AsInteger();
        m_novaPendente = false;
        // Reads the entry again, so the screen goes on from what was stored.
        DM->Abrir(codigo);
    } catch (const EAbort&) {
    } catch (const TExcecaoDataSet& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    AtualizarBotoes();
}

void TFormCRecebCad::tbExcluirClick()
{
    TQuery& q = DM->QCPR;
    if (!Controle()->TemRegistro() || Editando())
        return;
    const int codigo = q[u"cprcod"].AsInteger(), empresa = q[u"cprempparcod"].AsInteger();
    // One installment linked through cde to a document with docsta 'BA' is enough to stop the
    // deletion before the question is asked.
    if (ExisteRegistro(QStringLiteral("select 1 from doc join cde on cdecprpgcprempparcod = docempparcod and cdedoccod = "
                                      "doccod where cdecprpgcprempparcod = :0 and cdecprpgcprcod = :1 and docsta='BA' "
                                      "limit 1"),
                       QVariantList{empresa, codigo})) {
        MostrarMensagem(QStringLiteral("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; "
                                       "primeiro, deve-se estornar a baixa destas parcelas !"),
                        tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta conta?"), tmConfirmacao) != mrYes)
        return;
    try {
        CancelarConta(dbkuo(), empresa, codigo, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    // Reopened after a failure as well, so the screen shows the entry as the database has it.
    AbrirConta(codigo);
}

void TFormCRecebCad::tbBuscarClick()
{
    if (Editando())
        return;
    // Each pair is an SQL expression and the name it gets in the result. The document number
    // carries its installment: 1234 with cprpgparc 2 shows as 1234-2, and without one as 1234.
    const TConsultaBusca busca(
        {{"cprcod", "cprcod"},
         {"cprempparcod", "cprempparcod"},
         {"cast(cprdocnum || case when coalesce(cprpgparc, '') = '' then '' else cast('-' || coalesce(cprpgparc, '') as "
          "varchar) end as varchar(20))",
          "cprdocnum"},
         {"cprdocserie", "cprdocserie"},
         {"cprdlan", "cprdlan"},
         {"cprparcod", "cprparcod"},
         {"pardes", "Razao"},
         {"parfan", "fantasia"},
         {"round(cprvt, 2)", "Valor_total"},
         {"round(cprpgv, 2)", "Valor_parcela"},
         {"cprpgdvenc", "cprpgdvenc"},
         {"cprpgnn", "NossoNumero"},
         {"cast(cprobs as varchar(250))", "cprobs"},
         {"cpr_notafiscal", "cpr_notafiscal"}},
        QStringLiteral("cpr join par on cprparcod = parcod and cprtipo in ('CRC','CRO','CRV') join cprpg on cprcod = "
                       "cprpgcprcod and cprpgcprempparcod = cprempparcod and cprpgsta <> 'X'"),
        QStringLiteral("cprempparcod = :1"), {Sessao().Empresa}, 0);
    if (MostrarPesquisaDataSource(busca, &DM->DsCPR, nullptr, true)) {
        // The same clearing as in AbrirConta, needed before the chosen entry is loaded. The row
        // found serves only for its code; Abrir then loads the entry itself.
        m_novaPendente = false;
        QueryRateio.CancelUpdates();
        DM->Abrir(DM->QCPR[u"cprcod"].AsInteger());
    }
}

void TFormCRecebCad::tbImprimirClick()
{
    tbImprimir->setEnabled(false);
    // Lets the button be painted as disabled before the printing call holds up the event loop.
    // AtualizarBotoes sets the buttons again at the end.
    QApplication::processEvents();
    if (!DM->QCPR.Active() || DM->QCPR.IsEmpty() || DM->QCPR[u"cprcod"].IsNull())
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
    else
        ImprimirConta(QStringLiteral("Conta.RAV"), QStringLiteral("CONTAS A RECEBER"), DM->QCPR, DM->QCPRPg,
                      QueryRateio);
    AtualizarBotoes();
}

// ---- installments -----------------------------------------------------------------------------------------------------

void TFormCRecebCad::LimparEditor()
{
    for (QLineEdit* e : {Edit1, Edit2, EditTCCod, EditTCDes})
        e->clear();
    // The date comes from the server, so a wrong clock on the workstation does not reach the due
    // date.
    const QString hoje = ObterDataHoraServidor().date().toString(kFormatoData);
    MEditVenc->setText(hoje);
    MkEditComp->setText(hoje);
    // With nothing remembered, typing the number just handled makes Edit1Exit look it up again.
    m_parcelaAoEntrar.clear();
}

// A new entry's installments follow their due dates, numbered 1 to n; their count is shown.
void TFormCRecebCad::renumerar()
{
    // An installment due 10/03 typed as 1 and one due 10/02 typed as 2 change places. Callers run
    // this only for an entry being inserted; installments of a stored entry keep their numbers.
    RenumerarItensDataSet(&DM->DsCPRPg, QStringLiteral("cprpgcod"), QStringLiteral("cprpgdvenc"));
    EditQtdePar->setText(QString::number(DM->QCPRPg.RecordCount()));
}

void TFormCRecebCad::ExcluirParcelas()
{
    TControlesDesligados guarda(DM->QCPRPg);
    DM->QCPRPg.First();
    // Delete leaves the cursor on a remaining row, so the loop tests for emptiness and does not
    // advance.
    while (!DM->QCPRPg.IsEmpty())
        DM->QCPRPg.Delete();
}

void TFormCRecebCad::EditQtdeParExit()
{
    // Only a new entry whose quantity text was really changed goes on; passing through the field
    // has no effect.
    if (DM->QCPR.State() != TDataSetState::dsInsert || EditQtdePar->text() == m_qtdeAoEntrar)
        return;
    TField& total = DM->QCPR[u"cprvt"];
    // With a total present, leaving the field does nothing more: the split is started by Enter
    // alone.
    if (!total.IsNull() && total.AsFloat() > 0)
        return;
    try {
        total.SetAsFloat(0);
    } catch (const TExcecaoDataSet&) {
        // The data module refuses a total of zero with the same words.
    }
    EditQtdePar->clear();
    // Field and remembered text are both blanked, so typing the same quantity again counts as a
    // change.
    m_qtdeAoEntrar.clear();
    MostrarMensagem(QStringLiteral("Valor deve ser maior que zero"), tmAdvertencia);
    Componentes.Controle<QWidget>(QStringLiteral("DBEditVT"))->setFocus();
}

void TFormCRecebCad::EditQtdeParKeyDown()
{
    if (DM->QCPR.State() != TDataSetState::dsInsert || EditQtdePar->text() == m_qtdeAoEntrar)
        return;
    const TField& total = DM->QCPR[u"cprvt"];
    if (total.IsNull() || !(total.AsFloat() > 0)) {
        // Borrows the refusal from the exit handler: message, blank quantity and focus on the
        // total.
        EditQtdeParExit();
        return;
    }
    TFormDivParc dialogo;
    // Cancelling leaves m_qtdeAoEntrar as it was, so another Enter opens the dialog again.
    if (dialogo.ShowModal() != mrOk)
        return;
    // Remembered before splitting, so a second Enter on the same quantity does not throw away
    // installments corrected by hand since.
    m_qtdeAoEntrar = EditQtdePar->text();
    GerarParcelas(EditQtdePar->text().trimmed().toInt(), dialogo.EditTCCod->text().trimmed().toInt(),
                  dialogo.EditTCDes->text(), dialogo.DtVenc->date(), dialogo.Intervalo(),
                  dialogo.CheckMesmodia->isChecked());
}

void TFormCRecebCad::GerarParcelas(int Quantidade, int TipoCobranca, const QString& DescricaoCobranca, QDate Primeiro,
                                   int Intervalo, bool MesmoDia)
{
    // A split replaces the whole list, rows typed by hand included. A quantity of zero, or a text
    // that is not a number, therefore just empties it.
    ExcluirParcelas();
    if (Quantidade <= 0)
        return;
    TQuery& p = DM->QCPRPg;
    const QDate competencia = DM->QCPR[u"cprdemi"].AsDate();
    TControlesDesligados guarda(p);
    // The namespace is needed: inside the class the plain name would find this method and not the
    // function that works out numbers, values and due dates.
    for (const TParcelaGerada& g :
         tavoren::GerarParcelas(Quantidade, DM->QCPR[u"cprvt"].AsDecimal(), Primeiro, Intervalo, MesmoDia)) {
        p.Append();
        p[u"cprpgcod"].SetAsInteger(g.Numero);
        p[u"cprpgv"].SetAsDecimal(g.Valor);
        p[u"cprpgtccod"].SetAsInteger(TipoCobranca);
        p[u"tcdes"].SetAsString(DescricaoCobranca);
        // The installments share the entry's emission date as competence, however far apart they
        // fall due.
        p[u"cprpg_d_competencia"].SetAsDate(competencia);
        p[u"cprpgdvenc"].SetAsDate(g.Vencimento);
        p[u"cprpgdvenco"].SetAsDate(g.Vencimento);
        p.Post();
    }
    p.First();
}

void TFormCRecebCad::Edit1Exit()
{
    // Leading zeros are dropped on both sides, so 01 and 1 are the same installment. The order of
    // the tests matters: Locate comes last, on an open dataset, and leaves the cursor on the row
    // that the rest of the method reads and may delete.
    const QString texto = RemoverZerosEsquerda(Edit1->text().trimmed());
    if (texto.isEmpty() || texto == RemoverZerosEsquerda(m_parcelaAoEntrar.trimmed()) || !DM->QCPR.IsEditing() ||
        !DM->QCPRPg.Active() || !DM->QCPRPg.Locate(QStringLiteral("cprpgcod"), texto.toInt()))
        return;
    // Stored before the question, so leaving the field again with the same number does not ask
    // twice.
    m_parcelaAoEntrar = texto;
    const QString escolha = PerguntarRegistroExistente();
    const bool baixada = DM->QCPRPg[u"cprpgsta"].AsString().trimmed() == QLatin1String("B");
    if (escolha == QLatin1String("mrAlterar")) {
        if (baixada) {
            MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser alterada."), tmAdvertencia);
            return;
        }
        // Altering only fills the editor. The row itself changes when ConfirmarParcela locates the
        // same number and writes it.
        Edit2->setText(FormatFloat(QStringLiteral("#,##0.00"), DM->QCPRPg[u"cprpgv"].AsFloat()));
        MEditVenc->setText(DM->QCPRPg[u"cprpgdvenc"].AsDate().toString(kFormatoData));
        MkEditComp->setText(DM->QCPRPg[u"cprpg_d_competencia"].AsDate().toString(kFormatoData));
        EditTCCod->setText(QString::number(DM->QCPRPg[u"cprpgtccod"].AsInteger()));
        EditTCDes->setText(DM->QCPRPg[u"tcdes"].AsString());
    } else if (escolha == QLatin1String("mrExcluir")) {
        if (baixada) {
            MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser excluída."), tmAdvertencia);
            return;
        }
        DM->QCPRPg.Delete();
        // In a new entry the numbers close up: deleting 2 out of 1, 2 and 3 leaves 1 and 2. A
        // stored entry keeps the gap.
        if (DM->QCPR.State() == TDataSetState::dsInsert)
            renumerar();
        LimparEditor();
    } else {
        LimparEditor();
    }
}

void TFormCRecebCad::DBGridCPDblClick()
{
    // A read-only Edit1 means the row editor is closed, so the double click does nothing.
    if (Edit1->isReadOnly() || !DM->QCPRPg.Active() || DM->QCPRPg.IsEmpty())
        return;
    Edit1->setText(QString::number(DM->QCPRPg[u"cprpgcod"].AsInteger()));
    // Forgetting the number makes Edit1Exit ask even when the same row is double-clicked twice in
    // a row.
    m_parcelaAoEntrar.clear();
    Edit1Exit();
    Edit2->setFocus();
}

void TFormCRecebCad::ConfirmarParcela()
{
    if (!DM->QCPR.IsEditing())
        return;
    for (QLineEdit* e : {MEditVenc, MkEditComp}) {
        // The completed text goes back into the field first, as both tests here and the values
        // stored below read it from there.
        e->setText(CompletarData(e->text()));
        // LerData has to succeed too, because its result is what is written; the first bad date
        // gets the focus and nothing is stored.
        if (!ValidarData(e->text()) || !LerData(e).isValid()) {
            e->setFocus();
            return;
        }
    }
    // Only the digits count; an empty field gives 0 and is refused.
    const int numero = ExtrairDigitos(Edit1->text()).toInt();
    if (numero <= 0) {
        MostrarMensagem(QStringLiteral("Informe o número da parcela."), tmAdvertencia);
        Edit1->setFocus();
        return;
    }
    TQuery& p = DM->QCPRPg;
    try {
        // A number already in the list is overwritten and any other is appended, which is how one
        // Enter serves both new and altered installments.
        if (p.Locate(QStringLiteral("cprpgcod"), numero))
            p.Edit();
        else
            p.Append();
        p[u"cprpgcod"].SetAsInteger(numero);
        p[u"cprpgv"].SetAsFloat(ConverterTextoNumero(Edit2->text()));
        p[u"cprpgdvenc"].SetAsDate(LerData(MEditVenc));
        p[u"cprpgdvenco"].SetAsDate(LerData(MEditVenc));
        p[u"cprpgtccod"].SetAsInteger(EditTCCod->text().trimmed().toInt());
        p[u"tcdes"].SetAsString(EditTCDes->text());
        // Both amounts go back to zero on each confirmation, also when an existing installment is
        // altered.
        p[u"cprpgmoradiav"].SetAsFloat(0);
        p[u"cprpgdescv"].SetAsFloat(0);
        p[u"cprpg_d_competencia"].SetAsDate(LerData(MkEditComp));
        p.Post();
    } catch (const std::exception& e) {
        // Drops the half-filled row. The editor keeps its texts, since LimparEditor is not
        // reached, and the user can correct them.
        if (p.IsEditing())
            p.Cancel();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    LimparEditor();
    if (DM->QCPR.State() == TDataSetState::dsInsert)
        renumerar();
    // Takes over the count that renumerar may have just shown, so that it is not mistaken for a
    // quantity typed by the user.
    m_qtdeAoEntrar = EditQtdePar->text();
    Edit1->setFocus();
}

void TFormCRecebCad::verificarDatas()
{
    TDataSet& d = DM->QCPR;
    // Stored entries are not checked, and nothing is compared until both dates are filled in.
    if (d.State() != TDataSetState::dsInsert || d[u"cprdlan"].IsNull() || d[u"cprdemi"].IsNull())
        return;
    // Emission on 10/05 with cprdlan on 08/05 brings the warning; equal dates pass. The values
    // stay as typed and only the focus moves.
    if (d[u"cprdlan"].AsDateTime() < d[u"cprdemi"].AsDateTime()) {
        MostrarMensagem(QStringLiteral("A data de emissão não pode ser posterior à data atual."), tmAdvertencia);
        Componentes.Controle<QWidget>(QStringLiteral("DBEditDemi"))->setFocus();
    }
}

} // namespace tavoren

#include "UnCPRRec.h"

#include "CatalogoLookups.h"
#include "DBGrid.h"
#include "EventosConsulta.h"
#include "EventosControle.h"
#include "EventosDataSet.h"
#include "EventosEdicao.h"
#include "EventosFormulario.h"
#include "EventosMensagem.h"
#include "EventosPermissao.h"
#include "EventosTela.h"
#include "EventosTeclado.h"
#include "EventosTexto.h"
#include "ProvedorRespostas.h"
#include "Sessao.h"
#include "UnContaParcelas.h"
#include "UnControleTransacao.h"
#include "UnCRecebBusca.h"
#include "UnCriadorLookup.h"
#include "UnCriadorLookupGrid.h"
#include "UnDMImpressao.h"
#include "UnDivParc.h"
#include "UnExcecaoDataSet.h"
#include "UnFormBaiRC.h"
#include "UnFormRenDocCReceb.h"
#include "UnImpressaoConta.h"
#include "UnTelas.h"
#include "VerificacoesDataSet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>

namespace tavoren {

namespace {

const QLocale& Brasil()
{
    static const QLocale l(QLocale::Portuguese, QLocale::Brazil);
    return l;
}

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
    return dicas.value(tipo.trimmed());
}

// The captions the required-field message names.
const std::pair<const char*, const char*> kLegendas[] = {
    {"cprcod", "Cod.Lan"}, {"cprempparcod", "Empresa"}, {"cprtipo", "Tipo"}, {"cprmodg", "Mod.Gerador"},
    {"cprparcod", "Cod.Parceiro"}, {"cprdocnum", "Documento"}, {"cprdocserie", "Série"}, {"cprdemi", "Dt.Emissão"},
    {"cprdlan", "Dt.Lanc"}, {"cprvt", "Valor"}, {"cprdevparcod", "Devedor"}, {"cpr_cart_codigo", "Carteira"},
    {"cpr_conta_id", "Conta"}, {"cpr_notafiscal", "Nota Fiscal (Complementar)"}};

} // namespace

TFormCPRRec::TFormCPRRec(QWidget* parent)
    : TFormBase(parent), USCPR(TUpdateSQL::Table(QStringLiteral("cpr"), {QStringLiteral("cprcod"), QStringLiteral("cprempparcod")})),
      USCPRPg(TUpdateSQL::Table(QStringLiteral("cprpg"), {QStringLiteral("cprpgcprempparcod"), QStringLiteral("cprpgcprcod"),
                                                         QStringLiteral("cprpgcod")})),
      USRateio(TUpdateSQL::Table(QStringLiteral("rateio_conta"), {QStringLiteral("rc_id")})),
      QueryCPR("select * from cpr where cprcod=:0 and cprempparcod=:1", {}, &USCPR),
      QueryCPRPg("select * from cprpg where cprpgcprcod = :0 and cprpgcprempparcod = :1 "
                 "and coalesce(cprpgsta, '') not in ('D','X') order by cprpgcod",
                 {TFieldDef("TCDes").Calculated(TFieldType::ftString, 40)}, &USCPRPg),
      QueryRateio("select rc_id,rc_cprcod,rc_cprempparcod,rc_conta_id,rc_cc_id,rc_perc from rateio_conta "
                  "where rc_cprcod = :0 and rc_cprempparcod=:1 order by rc_id",
                  {TFieldDef("cc_descricao").Calculated(TFieldType::ftString, 60),
                   TFieldDef("valor").Calculated(TFieldType::ftFloat, 0)},
                  &USRateio),
      DsCPR(&QueryCPR, false), DsCPRPg(&QueryCPRPg, false), DSRateio(&QueryRateio, false)
{
    QueryCPR.Name = QStringLiteral("QueryCPR");
    QueryCPRPg.Name = QStringLiteral("QueryCPRPg");
    QueryRateio.Name = QStringLiteral("QueryRateio");
    for (TQuery* q : {&QueryCPR, &QueryCPRPg, &QueryRateio})
        q->SetCachedUpdates(true);
    QueryCPR.AfterOpen = [this](TDataSet& d) {
        // A code written by the program (a choice in a list, a test) shows its descriptions as a typed one does.
        for (const char* c : {"cprempparcod", "cprparcod", "cpr_conta_id", "cpr_cc_id", "cprrcaparcod", "cpr_cart_codigo"})
            d[QString::fromLatin1(c)].OnChange = [this](TField&) { Componentes.PreencherDescricoes(&DsCPR); };
        for (const auto& [campo, legenda] : kLegendas) {
            TField& f = d[QString::fromLatin1(campo)];
            f.SetDisplayLabel(QString::fromUtf8(legenda));
            f.SetRequired(true);
        }
        d[u"cprvt"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"cprvt"].SetEditFormat(QStringLiteral("#0.00"));
        for (const char* c : {"cprcod", "cprempparcod"})
            d[QString::fromLatin1(c)].SetDisplayFormat(QStringLiteral("#0000"));
    };
    QueryCPRPg.AfterOpen = [](TDataSet& d) { d[u"cprpgv"].SetDisplayFormat(QStringLiteral("#,##0.00")); };
    QueryRateio.AfterOpen = [](TDataSet& d) {
        d[u"valor"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"rc_perc"].SetDisplayFormat(QStringLiteral("#,##0.00"));
    };
    QueryCPR.OnNewRecord = [this](TDataSet& d) { novaConta(d); };
    QueryCPR.BeforePost = [this](TDataSet& d) { antesGravarConta(d); };
    QueryCPR.AfterScroll = [this](TDataSet&) { aposRolar(); };
    QueryCPRPg.OnNewRecord = [this](TDataSet& d) {
        d[u"cprpgcprempparcod"].SetValue(QueryCPR[u"cprempparcod"].Value());
        d[u"cprpgcprcod"].SetAsInteger(0);
        d[u"cprpgmoradiav"].SetAsFloat(0);
        d[u"cprpgdescv"].SetAsFloat(0);
        d[u"cprpgsta"].SetAsString(QueryCPR[u"cprnfcod"].AsInteger() > 0 ? QStringLiteral("A") : QStringLiteral("E"));
        d[u"cprpg_d_lanc"].SetValue(QueryCPR[u"cprdlan"].Value());
    };
    QueryCPRPg.BeforePost = [](TDataSet& d) { d[u"cprpgfunparcod"].SetAsInteger(Sessao().Usuario); };
    QueryCPRPg.OnCalcFields = [](TDataSet& d) {
        static TDescricoesLembradas descricoes;
        d[u"TCDes"].SetAsString(descricoes.Descricao(Lookups::TipoCobranca, d[u"cprpgtccod"].Value()).toString());
    };
    QueryRateio.OnNewRecord = [this](TDataSet& d) {
        d[u"rc_cprcod"].SetValue(QueryCPR[u"cprcod"].Value());
        d[u"rc_cprempparcod"].SetValue(QueryCPR[u"cprempparcod"].Value());
        d[u"rc_conta_id"].SetValue(QueryCPR[u"cpr_conta_id"].Value());
        d[u"rc_id"].SetAsInteger(0);
    };
    QueryRateio.BeforePost = [](TDataSet& d) {
        if (d[u"rc_cc_id"].IsNull() || d[u"rc_cc_id"].AsInteger() == 0) {
            MostrarMensagem(QStringLiteral("Informe o Centro de Custo"), tmAdvertencia);
            Abort();
        }
    };
    QueryRateio.AfterPost = [this](TDataSet&) {
        if (!m_gravandoRateio)
            atualizarTotaisRateio();
    };
    QueryRateio.AfterDelete = [this](TDataSet&) { atualizarTotaisRateio(); };
    QueryRateio.OnCalcFields = [this](TDataSet& d) {
        static TDescricoesLembradas descricoes;
        d[u"cc_descricao"].SetAsString(
            descricoes.Descricao(Lookups::CentroCustoNivelMaximo, d[u"rc_cc_id"].Value()).toString());
        d[u"valor"].SetAsFloat(d[u"rc_perc"].AsFloat() / 100.0 * QueryCPR[u"cprvt"].AsFloat());
    };

    Componentes.Construir(AreaCliente(), DeclaracaoFormCPRRec(),
                          {{"cpr", &DsCPR}, {"pg", &DsCPRPg}, {"rateio", &DSRateio}});
    DBGridCP = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCP"));
    DBGrid1 = Componentes.Controle<TDBGrid>(QStringLiteral("DBGrid1"));
    EditTCDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditTCDes"));
    DBGrid1->ColumnByFieldName(QStringLiteral("cc_descricao"))->SetReadOnly(true);

    // The apportionment's cost-centre cell, and the share typed as a percentage or as money.
    DBGrid1->OnColExit = [this](TDBGrid& g) {
        m_celulasRateio->SairColuna();
        TField* f = g.SelectedField();
        if (!f || !QueryRateio.IsEditing() || QueryCPR[u"cprvt"].AsFloat() == 0)
            return;
        if (f->FieldName() == QLatin1String("valor"))
            QueryRateio[u"rc_perc"].SetAsFloat(f->AsFloat() * 100.0 / QueryCPR[u"cprvt"].AsFloat());
    };
    m_celulasRateio = new TCriadorLookupGrid(DBGrid1);
    m_celulasRateio->AdicionarColuna(DBGrid1->ColumnByFieldName(QStringLiteral("rc_cc_id")),
                                     {&QueryRateio[u"cc_descricao"]}, Lookups::CentroCustoNivelMaximo);

    for (QLineEdit* e : {EditParcela, EditQtdePar})
        TEventosControle::De(e)->OnKeyPress = [](QWidget*, QChar& k) { FiltrarTeclaNumerica(k); };
    TEventosControle::De(Edit2)->OnKeyPress = [this](QWidget*, QChar& k) {
        FiltrarTeclaDecimal(k, Edit2->text(), false, false);
    };
    for (QLineEdit* e : {MEditVenc, MkEditComp})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    TEventosControle::De(EditQtdePar)->OnEnter = [this](QWidget*) { m_textoQtde = EditQtdePar->text(); };
    TEventosControle::De(EditQtdePar)->OnKeyDown = [this](QWidget*, int& k, Qt::KeyboardModifiers) {
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && QueryCPR.State() == TDataSetState::dsInsert) {
            k = 0;
            DividirTotal();
        }
    };
    TEventosControle::De(EditQtdePar)->OnExit = [this](QWidget*) {
        if (EditQtdePar->text() != m_textoQtde && QueryCPR.State() == TDataSetState::dsInsert &&
            QueryCPR[u"cprvt"].AsFloat() <= 0) {
            EditQtdePar->clear();
            MostrarMensagem(QStringLiteral("Valor deve ser maior que zero"), tmAdvertencia);
        }
    };
    TEventosControle::De(EditParcela)->OnEnter = [this](QWidget*) { m_textoParcela = EditParcela->text(); };
    TEventosControle::De(EditParcela)->OnExit = [this](QWidget*) { editParcelaExit(); };
    TEventosControle::De(Edit2)->OnExit = [this](QWidget*) {
        if (Edit2->text().trimmed().isEmpty())
            Edit2->setText(QStringLiteral("0,00"));
    };
    TEventosControle::De(MkEditComp)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == QChar(13)) {
            k = QChar();
            LancarParcela();
        }
    };
    DBGridCP->OnDblClick = [this](TDBGrid&) {
        if (QueryCPRPg.Active() && !QueryCPRPg.IsEmpty()) {
            EditParcela->setText(QString::number(QueryCPRPg[u"cprpgcod"].AsInteger()));
            m_textoParcela.clear();
            editParcelaExit();
        }
    };
    TEventosControle::De(Componentes.Controle<QWidget>(QStringLiteral("DBEdit8")))->OnExit = [this](QWidget*) {
        valorExit();
    };
    for (const char* nome : {"DBEdit6", "DBEdit7", "DBEdit4", "DBEdit9", "DBEdit5"})
        TEventosControle::De(Componentes.Controle<QWidget>(QLatin1String(nome)))->OnExit = [this](QWidget*) {
            emissaoExit();
        };
    connect(&DsCPR, &TDataSource::stateChanged, this, [this] { aoMudarEstado(); });
    ObterPermissoesTela(m_inserir, m_alterar, m_excluir);
    PageControl1->setCurrentIndex(0);
}

void TFormCPRRec::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, &QueryCPR);
    aoMudarEstado();
}

void TFormCPRRec::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F1) {
        Key = 0;
        AbrirAjuda(98);
        return;
    }
    if (Key == Qt::Key_Escape) {
        if (QueryRateio.IsEditing()) {
            Key = 0;
            if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração no rateio?"), tmConfirmacao) == mrYes)
                QueryRateio.Cancel();
            return;
        }
        if (QueryCPR.State() == TDataSetState::dsInsert) {
            Key = 0;
            if (MostrarMensagem(QStringLiteral("Deseja realmente cancelar a alteração na conta?"), tmConfirmacao) ==
                mrYes) {
                QueryCPR.Cancel();
                QueryCPRPg.CancelUpdates();
                QueryRateio.CancelUpdates();
                aposRolar();
            }
            return;
        }
    }
    TFormBase::FormKeyDown(Key, Shift);
}

void TFormCPRRec::FormClose(TCloseAction& Action)
{
    if (!FecharTela(this, &QueryCPR)) {
        Action = TCloseAction::caNone;
        return;
    }
    QueryCPRPg.Close();
    QueryRateio.Close();
    TFormBase::FormClose(Action);
}

// ---- state ------------------------------------------------------------------------------------------------------

void TFormCPRRec::aoMudarEstado()
{
    const bool inserindo = QueryCPR.State() == TDataSetState::dsInsert;
    AtualizarBarraFerramentas(&DsCPR, this, m_inserir, m_alterar, m_excluir);
    Componentes.Controle<QAbstractButton>(QStringLiteral("tbBaixar"))->setEnabled(true);
    Componentes.Controle<QAbstractButton>(QStringLiteral("ToolButton3"))->setEnabled(true);
    Componentes.Habilitar(QStringLiteral("parcela"), inserindo);
    Componentes.Habilitar(QStringLiteral("edicao"), inserindo);
    Componentes.Habilitar(QStringLiteral("chave"), inserindo);
    EditQtdePar->setReadOnly(!inserindo);
    DBGrid1->SetReadOnly(!inserindo);
}

void TFormCPRRec::aposRolar()
{
    const bool conta = QueryCPR.Active() && !QueryCPR[u"cprcod"].IsNull();
    Componentes.Controle<QWidget>(QStringLiteral("DBEdit10"))->setToolTip(conta ? DicaTipo(QueryCPR[u"cprtipo"].AsString())
                                                                                  : QString());
    if (auto* codigo = Componentes.Controle<QLabel>(QStringLiteral("PanelCodigo")))
        codigo->setText(QStringLiteral(" Código => ") +
                        (conta ? QStringLiteral("%1").arg(QueryCPR[u"cprcod"].AsInteger(), 4, 10, QLatin1Char('0'))
                               : QString()));
    Componentes.PreencherDescricoes(&DsCPR);
    const QVariantList chave{QueryCPR.Active() ? QueryCPR[u"cprcod"].AsInteger() : 0,
                             QueryCPR.Active() ? QueryCPR[u"cprempparcod"].AsInteger() : 0};
    QueryCPRPg.Open(chave);
    QueryRateio.Open(chave);
    EditQtdePar->setText(conta ? AbrirConsultaValor(QStringLiteral("select count(*) from cprpg where "
                                                                   "cprpgcprempparcod=:0 and cprpgcprcod=:1"),
                                                    QVariantList{chave[1], chave[0]})
                                     .toString()
                               : QString());
    atualizarTotaisRateio();
}

void TFormCPRRec::AbrirConta(int Codigo, int Empresa)
{
    QueryCPR.Close();
    QueryCPR.SetParams(QVariantList{Codigo, Empresa});
    AbrirDataSet(QueryCPR);
    aposRolar();
    aoMudarEstado();
}

// ---- new account ------------------------------------------------------------------------------------------------

void TFormCPRRec::tbNovoClick()
{
    if (!QueryCPR.Active())
        AbrirDataSet(QueryCPR);
    QueryCPR.Insert();
}

void TFormCPRRec::novaConta(TDataSet& d)
{
    const QDateTime agora = ObterDataHoraServidor();
    d[u"cprcod"].SetAsInteger(0);
    d[u"cprempparcod"].SetAsInteger(Sessao().Empresa);
    d[u"cprfunparcod"].SetAsInteger(Sessao().Usuario);
    d[u"cprprev"].SetAsString(QStringLiteral("N"));
    d[u"cprtipo"].SetAsString(QStringLiteral("CRO"));
    d[u"cpr_cart_codigo"].SetValue(
        AbrirConsultaValor(QStringLiteral("select cart_codigo from carteiras order by cart_codigo limit 1 ")));
    d[u"cprdemi"].SetAsDateTime(agora);
    d[u"cprdlan"].SetAsDateTime(agora);
    d[u"cprmodg"].SetAsString(QStringLiteral("MA"));
    d[u"cprnat"].SetAsString(QStringLiteral("A"));
    d[u"cprdevparcod"].SetAsInteger(0);
    QueryCPRPg.Open(QVariantList{0, 0});
    QueryRateio.Open(QVariantList{0, 0});
    EditQtdePar->clear();
    limparPainelParcela();
    FocarCampo(d[u"cprempparcod"]);
}

void TFormCPRRec::valorExit()
{
    if (QueryCPR.State() != TDataSetState::dsInsert || QueryCPR[u"cprvt"].AsFloat() > 0)
        return;
    QueryCPR[u"cprvt"].SetAsFloat(0);
    MostrarMensagem(QStringLiteral("Valor deve ser maior que zero."), tmAdvertencia);
    FocarCampo(QueryCPR[u"cprvt"]);
}

void TFormCPRRec::emissaoExit()
{
    if (QueryCPR.State() != TDataSetState::dsInsert || QueryCPR[u"cprdemi"].IsNull())
        return;
    if (QueryCPR[u"cprdemi"].AsDateTime() > QueryCPR[u"cprdlan"].AsDateTime()) {
        MostrarMensagem(QStringLiteral("A data de emissão não pode ser posterior à data atual."), tmAdvertencia);
        FocarCampo(QueryCPR[u"cprdemi"]);
    }
}

// ---- installments -------------------------------------------------------------------------------------------------

void TFormCPRRec::DividirTotal()
{
    if (QueryCPR[u"cprvt"].AsFloat() <= 0) {
        QueryCPR[u"cprvt"].SetAsFloat(0);
        EditQtdePar->clear();
        MostrarMensagem(QStringLiteral("Valor deve ser maior que zero."), tmAdvertencia);
        FocarCampo(QueryCPR[u"cprvt"]);
        return;
    }
    TFormDivParc dialogo;
    dialogo.ShowModal();
    const int tipo = dialogo.EditTCCod->text().trimmed().toInt();
    gerarParcelas(EditQtdePar->text().trimmed().toInt(), tipo, dialogo.DtVenc->date(), dialogo.Intervalo(),
                  dialogo.CheckMesmodia->isChecked());
}

void TFormCPRRec::gerarParcelas(int Quantidade, int TipoCobranca, QDate Primeiro, int Intervalo, bool MesmoDia)
{
    if (Quantidade <= 0) {
        ExcluirTodosRegistros(&DsCPRPg);
        return;
    }
    const int parceiro = QueryCPR[u"cprparcod"].AsInteger();
    if (ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod=:0"), parceiro)) {
        const int prazo = AbrirConsultaValor(QStringLiteral("Select clipz from cli where cliparcod=:0"), parceiro).toInt();
        if (prazo < Quantidade * Intervalo &&
            MostrarMensagem(QStringLiteral("O prazo dado excede o prazo máximo do cliente.\r\nPrazo dado em cada "
                                           "pracela: %1 dias\r\nQuantidade de Parcelas: %2 dias\r\nPrazo calculado : "
                                           "%3 dias\r\nPrazo máximo do cliente: %4 dias")
                                .arg(Intervalo)
                                .arg(Quantidade)
                                .arg(Quantidade * Intervalo)
                                .arg(prazo),
                            tmConfirmacao) != mrYes) {
            EditQtdePar->clear();
            EditQtdePar->setFocus();
            return;
        }
    }
    const TDecimal total = QueryCPR[u"cprvt"].AsDecimal();
    const QDate competencia = QueryCPR[u"cprdemi"].AsDate();
    ExcluirTodosRegistros(&DsCPRPg);
    TControlesDesligados guarda(QueryCPRPg);
    for (const TParcelaGerada& p : GerarParcelas(Quantidade, total, Primeiro, Intervalo, MesmoDia)) {
        QueryCPRPg.Append();
        QueryCPRPg[u"cprpgcod"].SetAsInteger(p.Numero);
        QueryCPRPg[u"cprpgv"].SetAsDecimal(p.Valor);
        QueryCPRPg[u"cprpgdvenc"].SetAsDate(p.Vencimento);
        QueryCPRPg[u"cprpg_d_competencia"].SetAsDate(competencia);
        QueryCPRPg[u"cprpgtccod"].SetAsInteger(TipoCobranca);
        QueryCPRPg.Post();
    }
    QueryCPRPg.First();
}

void TFormCPRRec::limparPainelParcela()
{
    const QString hoje = ObterDataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    for (QLineEdit* e : {EditParcela, Edit2, EditTCCod, EditTCDes})
        e->clear();
    MEditVenc->setText(hoje);
    MkEditComp->setText(hoje);
}

void TFormCPRRec::editParcelaExit()
{
    const QString numero = RemoverZerosEsquerda(EditParcela->text().trimmed());
    if (numero.isEmpty() || numero == m_textoParcela || !QueryCPRPg.Active())
        return;
    if (!QueryCPRPg.Locate(QStringLiteral("cprpgcod"), numero.toInt()))
        return;
    const QString escolha = PerguntarRegistroExistente();
    const bool baixada = QueryCPRPg[u"cprpgsta"].AsString() == QLatin1String("B");
    if (escolha == QLatin1String("mrAlterar")) {
        if (baixada) {
            MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser alterada."), tmAdvertencia);
            return;
        }
        Edit2->setText(Dinheiro(QueryCPRPg[u"cprpgv"].AsFloat()));
        MEditVenc->setText(QueryCPRPg[u"cprpgdvenc"].AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        MkEditComp->setText(QueryCPRPg[u"cprpg_d_competencia"].AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        EditTCCod->setText(QString::number(QueryCPRPg[u"cprpgtccod"].AsInteger()));
        EditTCDes->setText(QueryCPRPg[u"TCDes"].AsString());
    } else if (escolha == QLatin1String("mrExcluir")) {
        if (baixada) {
            MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser excluída."), tmAdvertencia);
            return;
        }
        QueryCPRPg.Delete();
        if (QueryCPR.State() == TDataSetState::dsInsert)
            renumerar();
        limparPainelParcela();
    } else
        limparPainelParcela();
}

bool TFormCPRRec::validarParcela()
{
    const auto recusar = [](QLineEdit* e, const char* mensagem) {
        MostrarMensagem(QString::fromUtf8(mensagem), tmAdvertencia);
        e->setFocus();
        return false;
    };
    if (EditParcela->text().trimmed().isEmpty())
        return recusar(EditParcela, "Informe o número da parcela.");
    if (ConverterTextoNumero(Edit2->text()) <= 0)
        return recusar(Edit2, "O valor da parcela deve ser maior que zero.");
    if (EditTCCod->text().trimmed().toInt() <= 0)
        return recusar(EditTCCod, "Informe o tipo de cobrança da parcela.");
    const int parceiro = QueryCPR[u"cprparcod"].AsInteger();
    MEditVenc->setText(CompletarData(MEditVenc->text()));
    if (ExisteRegistro(QStringLiteral("select cliparcod from cli where cliparcod=:0"), parceiro)) {
        if (!ValidarData(MEditVenc->text())) {
            MEditVenc->setFocus();
            return false;
        }
        const QDate lancamento = QueryCPR[u"cprdlan"].AsDate();
        const QDate vencimento = QDate::fromString(MEditVenc->text(), QStringLiteral("dd/MM/yyyy"));
        const int prazo = AbrirConsultaValor(QStringLiteral("Select clipz from cli where cliparcod=:0"), parceiro).toInt();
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
    const QDate vencimento = QDate::fromString(MEditVenc->text(), QStringLiteral("dd/MM/yyyy"));
    if (vencimento < QDate::currentDate() &&
        MostrarMensagem(QStringLiteral("A data de vencimento é anterior à data de hoje.\r\nDeseja lançar mesmo assim?"),
                        tmConfirmacao) != mrYes) {
        MkEditComp->setFocus();
        return false;
    }
    return true;
}

void TFormCPRRec::gravarParcela()
{
    const int numero = RemoverZerosEsquerda(EditParcela->text().trimmed()).toInt();
    const QDate vencimento = QDate::fromString(MEditVenc->text(), QStringLiteral("dd/MM/yyyy"));
    if (QueryCPRPg.Locate(QStringLiteral("cprpgcod"), numero))
        QueryCPRPg.Edit();
    else
        QueryCPRPg.Append();
    QueryCPRPg[u"cprpgcod"].SetAsInteger(numero);
    QueryCPRPg[u"cprpgv"].SetAsFloat(ConverterTextoNumero(Edit2->text()));
    QueryCPRPg[u"cprpgdvenc"].SetAsDate(vencimento);
    QueryCPRPg[u"cprpgdvenco"].SetAsDate(vencimento);
    QueryCPRPg[u"cprpgtccod"].SetAsInteger(EditTCCod->text().trimmed().toInt());
    QueryCPRPg[u"cprpg_d_competencia"].SetAsDate(QDate::fromString(MkEditComp->text(), QStringLiteral("dd/MM/yyyy")));
    QueryCPRPg.Post();
    limparPainelParcela();
}

void TFormCPRRec::renumerar()
{
    RenumerarItensDataSet(&DsCPRPg, QStringLiteral("cprpgcod"), QStringLiteral("cprpgdvenc"));
    EditQtdePar->setText(QString::number(QueryCPRPg.RecordCount()));
}

void TFormCPRRec::LancarParcela()
{
    try {
        if (!validarParcela())
            return;
        gravarParcela();
        if (QueryCPR.State() == TDataSetState::dsInsert)
            renumerar();
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    EditParcela->setFocus();
}

void TFormCPRRec::atualizarTotaisRateio()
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
    if (d[u"cpr_notafiscal"].AsString().trimmed().isEmpty())
        d[u"cpr_notafiscal"].SetAsString(d[u"cprdocnum"].AsString());
    if (QueryRateio.IsEditing())
        QueryRateio.Post();
    if (!QueryCPRPg.Active() || QueryCPRPg.IsEmpty())
        throw std::runtime_error("Uma conta deve ter ao menos uma parcela.");
    TDecimal soma;
    QList<int> numeros;
    QueryCPRPg.VisitarRegistros([&](bool) {
        soma = soma + QueryCPRPg[u"cprpgv"].AsDecimal();
        numeros << QueryCPRPg[u"cprpgcod"].AsInteger();
    });
    if (Dinheiro(double(soma.Decimilesimos()) / 10000.0) != Dinheiro(d[u"cprvt"].AsFloat()))
        throw std::runtime_error("Valor total da conta não confere com o valor total das parcelas.");
    for (int k = 1; k <= numeros.size(); ++k)
        if (!numeros.contains(k))
            throw std::runtime_error("As parcelas não estão lançadas em ordem. Observe a coluna Parc da tabela de "
                                     "parcelas.\r\nElas devem começar com 1 e ir aumentando de uma em uma.");
    const double rateio = ConverterTextoNumero(Componentes.Controle<QLabel>(QStringLiteral("LblRateio"))->text());
    if (rateio > 0 && rateio != 100)
        throw std::runtime_error("O Rateio não está totalizando 100%");
    if (d.State() == TDataSetState::dsInsert &&
        ExisteRegistro(QStringLiteral("select cprcod from cpr join cprpg on cprpgcprempparcod = cprempparcod and "
                                      "cprpgcprcod = cprcod where cprempparcod = :0 and cprdocnum = :1 and "
                                      "cprdocserie = :2 and cprparcod = :3 and cprvt = cast(:4 as numeric) and "
                                      "coalesce(cprpgsta, '') <> 'X' limit 1"),
                       QVariantList{d[u"cprempparcod"].AsInteger(), d[u"cprdocnum"].AsInteger(),
                                    d[u"cprdocserie"].AsString(), d[u"cprparcod"].AsInteger(),
                                    d[u"cprvt"].AsDecimal().Texto()}) &&
        MostrarMensagem(QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.\r\nParceiro: ") +
                            d[u"cprparcod"].AsString() + QStringLiteral("\r\nNum Nota: ") + d[u"cprdocnum"].AsString() +
                            QStringLiteral("\r\nSérie Nota: ") + d[u"cprdocserie"].AsString() +
                            QStringLiteral("\r\nValor: ") + Dinheiro(d[u"cprvt"].AsFloat()) +
                            QStringLiteral("\r\nGostaria de lançar mesmo assim?"),
                        tmConfirmacao) != mrYes)
        Abort();
    ValidarCamposObrigatorios(d);
    if (d.State() == TDataSetState::dsInsert) {
        d[u"cprdevparcod"].SetValue(d[u"cprparcod"].Value());
        d[u"cprcod"].SetAsInteger(
            AbrirConsultaValor(QStringLiteral("select nextval('seq_cpr%1')").arg(d[u"cprempparcod"].AsInteger())).toInt());
    }
}

void TFormCPRRec::gerarTitulos()
{
    TControlesDesligados guarda(QueryCPRPg);
    for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next()) {
        TTituloParcela t;
        t.Empresa = QueryCPR[u"cprempparcod"].AsInteger();
        t.Conta = QueryCPR[u"cprcod"].AsInteger();
        t.Parcela = QueryCPRPg[u"cprpgcod"].AsInteger();
        t.Usuario = Sessao().Usuario;
        t.Tipo = QueryCPR[u"cprtipo"].AsString();
        t.Lancamento = QueryCPR[u"cprdlan"].AsDateTime();
        t.Vencimento = QueryCPRPg[u"cprpgdvenc"].AsDate();
        t.VencimentoOriginal = QueryCPRPg[u"cprpgdvenco"].AsDate();
        t.Competencia = QueryCPRPg[u"cprpg_d_competencia"].AsDate();
        t.Emissao = QueryCPR[u"cprdemi"].AsDate();
        t.Valor = QueryCPRPg[u"cprpgv"].AsDecimal();
        t.Desconto = QueryCPRPg[u"cprpgdescv"].AsDecimal();
        t.Juros = QueryCPRPg[u"cprpgmoradiav"].AsDecimal();
        t.TipoCobranca = QueryCPRPg[u"cprpgtccod"].AsInteger();
        t.Parceiro = QueryCPR[u"cprparcod"].AsInteger();
        t.Carteira = QueryCPR[u"cpr_cart_codigo"].AsInteger();
        t.ContaFinanceira = QueryCPR[u"cpr_conta_id"].AsInteger();
        t.CentroCusto = QueryCPR[u"cpr_cc_id"].IsNull() ? QVariant() : QVariant(QueryCPR[u"cpr_cc_id"].AsInteger());
        t.Vendedor = QueryCPR[u"cprrcaparcod"].IsNull() ? QVariant() : QVariant(QueryCPR[u"cprrcaparcod"].AsInteger());
        t.Observacao = QueryCPR[u"cprobs"].AsString();
        t.Documento = QueryCPR[u"cprdocnum"].AsString();
        t.Rotulo = QueryCPRPg[u"cprpgparc"].AsString();
        GerarTituloParcela(dbkuo(), t);
    }
}

void TFormCPRRec::tbGravarClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja continuar?"), tmConfirmacao) != mrYes)
        return;
    try {
        Componentes.ValidarCodigoExistente(QApplication::focusWidget());
        // An insert that reached the cache but failed to be written is still a new account.
        const bool inserindo = QueryCPR.State() == TDataSetState::dsInsert || QueryCPR.UpdatesPending();
        if (QueryCPR.IsEditing())
            QueryCPR.Post();
        TControleTransacao::Iniciar(this);
        try {
            QueryCPR.ApplyUpdates();
            if (QueryCPRPg.UpdatesPending()) {
                TControlesDesligados guarda(QueryCPRPg);
                for (QueryCPRPg.First(); !QueryCPRPg.Eof(); QueryCPRPg.Next())
                    if (QueryCPRPg[u"cprpgcprcod"].AsInteger() == 0) {
                        QueryCPRPg.Edit();
                        QueryCPRPg[u"cprpgparc"].SetAsString(QString::number(QueryCPRPg[u"cprpgcod"].AsInteger()));
                        QueryCPRPg[u"cprpgcprcod"].SetValue(QueryCPR[u"cprcod"].Value());
                        QueryCPRPg.Post();
                    }
                QueryCPRPg.ApplyUpdates();
            }
            if (inserindo)
                gerarTitulos();
            if (QueryRateio.UpdatesPending()) {
                m_gravandoRateio = true;
                TControlesDesligados guarda(QueryRateio);
                for (QueryRateio.First(); !QueryRateio.Eof(); QueryRateio.Next()) {
                    QueryRateio.Edit();
                    if (QueryRateio[u"rc_cprcod"].AsInteger() == 0)
                        QueryRateio[u"rc_cprcod"].SetValue(QueryCPR[u"cprcod"].Value());
                    QueryRateio[u"rc_cprempparcod"].SetValue(QueryCPR[u"cprempparcod"].Value());
                    if (QueryRateio[u"rc_id"].AsInteger() == 0)
                        QueryRateio[u"rc_id"].SetAsInteger(
                            AbrirConsultaValor(QStringLiteral("select nextval('seq_rateio_conta');")).toInt());
                    QueryRateio.Post();
                }
                m_gravandoRateio = false;
                QueryRateio.ApplyUpdates();
            }
            TControleTransacao::Confirmar(this);
        } catch (...) {
            m_gravandoRateio = false;
            TControleTransacao::Cancelar(this);
            throw;
        }
        QueryCPR.CommitUpdates();
        QueryCPRPg.CommitUpdates();
        QueryRateio.CommitUpdates();
        aposRolar();
        aoMudarEstado();
    } catch (const EAbort&) {
        MostrarMensagem(QStringLiteral("Operation aborted"), tmAdvertencia);
    } catch (const TExcecaoDataSet& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// ---- what an account saved may go to -------------------------------------------------------------------------------

bool TFormCPRRec::temTitulo(const QString& Condicao)
{
    if (!QueryCPR.Active() || QueryCPR[u"cprcod"].IsNull())
        return false;
    return ExisteRegistro(QStringLiteral("select cdedoccod from cde join doc on doccod = cdedoccod and "
                                         "docempparcod = cdecprpgcprempparcod where cdecprpgcprcod = :0 and "
                                         "cdecprpgcprempparcod = :1 and ") +
                              Condicao + QStringLiteral(" limit 1"),
                          QVariantList{QueryCPR[u"cprcod"].AsInteger(), QueryCPR[u"cprempparcod"].AsInteger()});
}

void TFormCPRRec::tbAlterarClick()
{
    if (!temTitulo(QStringLiteral("docsta <> 'EX'")))
        return;
    if (MostrarMensagem(QStringLiteral("Esta conta não pode ser alterada na rotina de Lançamento.\r\nDeseja abrir a "
                                       "rotina Renegociação de Contas a Receber para realizar a alteração?"),
                        tmConfirmacao) != mrYes)
        return;
    auto* r = qobject_cast<TFormRenDocCReceb*>(AbrirTela(QStringLiteral("TFormRenDocCReceb")));
    if (!r)
        return;
    r->EditDev->setText(QString::number(QueryCPR[u"cprparcod"].AsInteger()));
    r->EditNF->setText(QueryCPR[u"cprdocnum"].AsString());
    r->DTPVenc1->setDate(QueryCPR[u"cprdlan"].AsDate());
    r->DTPVenc2->setDate(QueryCPR[u"cprdlan"].AsDate());
    r->tbSelecionarClick();
}

void TFormCPRRec::tbExcluirClick()
{
    if (!QueryCPR.Active() || QueryCPR[u"cprcod"].IsNull())
        return;
    if (temTitulo(QStringLiteral("docsta = 'BA'"))) {
        MostrarMensagem(QStringLiteral("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; "
                                       "primeiro, deve-se estornar a baixa destas parcelas !"),
                        tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente excluir esta conta?"), tmConfirmacao) != mrYes)
        return;
    const int codigo = QueryCPR[u"cprcod"].AsInteger(), empresa = QueryCPR[u"cprempparcod"].AsInteger();
    try {
        CancelarConta(dbkuo(), empresa, codigo, Sessao().Usuario);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    AbrirConta(codigo, empresa);
}

void TFormCPRRec::tbBaixarClick()
{
    if (temTitulo(QStringLiteral("docsta in ('LA','AN')"))) {
        if (MostrarMensagem(QStringLiteral("Deseja abrir a rotina Baixa de Contas a Receber para realizar a operação?"),
                            tmConfirmacao) != mrYes)
            return;
        auto* b = qobject_cast<TFormBaiRC*>(
            AbrirTelaModo(QStringLiteral("TFormBaiRC"), {{QStringLiteral("Tipo"), QStringLiteral("RECEBER")}}));
        if (!b)
            return;
        b->cbTipoData->setCurrentIndex(0);
        b->CheckQData->setChecked(true);
        b->EditDev->setText(QString::number(QueryCPR[u"cprparcod"].AsInteger()));
        b->EditNF->setText(QueryCPR[u"cprdocnum"].AsString());
        b->DTPInicio->setDate(QueryCPR[u"cprdemi"].AsDate());
        b->DTPFim->setDate(QueryCPR[u"cprdemi"].AsDate());
        b->tbSelecionarClick();
    } else if (temTitulo(QStringLiteral("docsta = 'BA'")))
        MostrarMensagem(QStringLiteral("Documento já baixado anteriormente."), tmAdvertencia);
    else
        MostrarMensagem(QStringLiteral("O documento selecionado não esta efetivado, portanto não pode ser baixado."),
                        tmAdvertencia);
}

void TFormCPRRec::ToolButton3Click()
{
    TFormCRecebBusca busca([this](int codigo, int empresa) { AbrirConta(codigo, empresa); });
    busca.ShowModal();
}

void TFormCPRRec::tbImprimirClick()
{
    auto* botao = Componentes.Controle<QAbstractButton>(QStringLiteral("tbImprimir"));
    botao->setEnabled(false);
    if (!QueryCPR.Active() || QueryCPR[u"cprcod"].IsNull())
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
    else
        ImprimirConta(QStringLiteral("ContaReceber.RAV"), QStringLiteral("CONTA A RECEBER"), QueryCPR, QueryCPRPg, QueryRateio);
    botao->setEnabled(true);
}

void TFormCPRRec::tbSairClick()
{
    close();
}

void TFormCPRRec::tbAjudaClick()
{
    AbrirAjuda(98);
}

} // namespace tavoren

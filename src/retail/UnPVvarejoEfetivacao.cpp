// The page "Efetivação" of the retail order: the open installments of the invoice just issued, marked by the cashier
// and settled on a cash desk through the finalisation services, one title each or against the payment documents
// typed below them. The marked count and total are kept as exact decimals; a marked installment is paid on the
// server's date read when it is marked (a screen left open overnight pays today, not the day it opened).

#include "UnPVvarejo.h"

#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "finance/settlement/UnChequeDocumento.h"
#include "framework/data/CaminhoMenu.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/search/UnCodigosGrade.h"
#include "framework/widgets/MotivoSemDigitacao.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnBase.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "sales/finalisation/GradesDesdobramento.h"

#include <QTabWidget>

namespace tavoren {

namespace {

bool Marcado(const TDataSet& d)
{
    return d[u"check"].AsString() == QLatin1String("X");
}

TDecimal DecimalVariante(const QVariant& v)
{
    return v.isNull() ? TDecimal() : TDecimal::DeTexto(v.toString()).value_or(TDecimal());
}

double ParaDouble(TDecimal v)
{
    return double(v.Decimilesimos()) / 10000.0;
}

} // namespace

// The open installments of one invoice (number, series, issuer, company), with the invoice's load.
QString SQLParcelasVarejo()
{
    return QStringLiteral(
        "select cast('' as varchar(1)) as \"check\", cprpgdvenc, cprpgtccod, tc.tcdes, cprpgv, cprpgdescv, "
        "cast(substr(cprdocnum || '-' || coalesce(cprdocserie, '') || '/' || cprpgcod, 1, 10) as varchar(10)) as "
        "parcela, cprdevparcod, dev.pardes as devdes, dev.parfan as devfan, cprpgnumdoc, cprpgbancod, cprpgag, cprpgcc, "
        "cprpgnn, cprpg_d_competencia, cpr_cart_codigo, cprrcaparcod, cprtipo, cprdocnum, "
        "cast(cpr_notafiscal as varchar(60)) as cpr_notafiscal, cprpgcprcod, cprpgcod, cprpgcprempparcod, "
        "cpr_conta_id, (select conta_descricao from conta where conta_id = cpr_conta_id) as contades, cpr_cc_id, "
        "(select cc_descricao from centro_custo where cc_id = cpr_cc_id) as ccdes, cprpgsta, cprpgfunparcod, "
        "cprpgdvenco, cprdemi, cprpg_arq_remessa, cprpgparc, cprpgdpag, coalesce(trim(tc.tctipo), '') as tctipo, "
        "nfcarcod "
        "from cprpg join cpr on cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod and cprtipo in ('CRC','CRO') "
        "left join nf on cprnfcod = nfcod left join tc on tc.tccod = cprpgtccod "
        "left join par dev on dev.parcod = cprdevparcod "
        "where cprpgsta in ('A') and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and cprempparcod = :3 "
        "order by cprdocnum, cprdocserie, cprpgcprcod, cprpgcod");
}

void TFormPVvarejo::prepararEfetivacao()
{
    QueryCPRPG.Name = QStringLiteral("QueryCPRPG");
    QueryCPRPG.SetCachedUpdates(true);
    QueryDoc.Name = QStringLiteral("QueryDoc");
    QueryDoc.SetCachedUpdates(true);
    StatusBar2 = Componentes.Controle<TBarraStatus>(QStringLiteral("StatusBar2"));
    StatusBar3 = Componentes.Controle<TBarraStatus>(QStringLiteral("StatusBar3"));
    StatusBar4 = Componentes.Controle<TBarraStatus>(QStringLiteral("StatusBar4"));
    EditCxDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditCxDes"));
    for (TBarraStatus* b : {StatusBar2, StatusBar3, StatusBar4})
        b->setSizeGripEnabled(false);
    StatusBar2->DefinirTextoPainel(0, QStringLiteral("Qtde de documentos:"));
    StatusBar2->DefinirTextoPainel(2, QStringLiteral("Total Parcelas a Efetivar:"));
    StatusBar3->DefinirTextoPainel(0, QStringLiteral("Qtde de documentos:"));
    StatusBar3->DefinirTextoPainel(2, QStringLiteral("Total Parcelas:"));
    StatusBar3->DefinirTextoPainel(4, QStringLiteral("Crédito:"));
    StatusBar4->DefinirTextoPainel(0, QStringLiteral("Diferença de Qtdes.:"));
    StatusBar4->DefinirTextoPainel(2, QStringLiteral("Diferença dos Totais:"));

    // The installments: marked by double click, space or the mark column's title; never added nor removed. Due
    // date, collection type, payment date, document, bank data and our-number may be corrected.
    for (int c : {0, 2, 3, 4, 6, 8, 14, 16, 17, 18, 19, 20})
        DBGridCPRPG->Columns(c)->SetReadOnly(true);
    for (int c : {3, 4, 13, 14, 16, 17, 18, 19, 20})
        DBGridCPRPG->Columns(c)->SetVisible(false);
    for (int c : {13, 14, 15, 16, 17, 18})
        DBGridDoc->Columns(c)->SetVisible(false);
    for (int c : {2, 9})
        DBGridDoc->Columns(c)->SetReadOnly(true);
    DBGridCPRPG->OnDblClick = [this](TDBGrid&) { DBGridCPRPGDblClick(); };
    DBGridCPRPG->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGridCPRPGTitleClick(c.Index()); };
    m_codigosParcelas = CodigosParcelas(DBGridCPRPG, [this] { DBGridCPRPGDblClick(); });
    TEventosControle::De(DBGridCPRPG)->OnKeyDown = [this](QWidget*, int& k, Qt::KeyboardModifiers) {
        if (k == Qt::Key_Insert && tbGravarEf->isEnabled()) {
            k = 0;
            InserirDocumentoParcela();
        }
    };
    m_buscaParcelas = BuscaParcelas(DBGridCPRPG);
    PrepararParcelas(QueryCPRPG);
    QueryCPRPG.BeforePost = [this](TDataSet& d) { QueryCPRPGBeforePost(d); };

    DBGridDoc->OnColEnter = [this](TDBGrid&) { m_codigosDocumentos->EntrarColuna(); };
    DBGridDoc->OnColExit = [this](TDBGrid&) { DBGridDocColExit(); };
    m_codigosDocumentos = CodigosDocumentos(DBGridDoc);
    MostrarMarcadasAoDigitarDocumentos(DBGridDoc, QueryCPRPG);
    QueryDoc.OnNewRecord = [this](TDataSet& d) { QueryDocNewRecord(d); };
    QueryDoc.BeforePost = [this](TDataSet& d) { QueryDocBeforePost(d); };
    QueryDoc.AfterPost = [this](TDataSet&) { AtualizarDiferencas(); };
    QueryDoc.AfterDelete = [this](TDataSet&) {
        SomarDocumentos();
        AtualizarDiferencas();
    };
    DsDoc.OnStateChange = [this](TDataSource&) {
        if (QueryDoc.State() == TDataSetState::dsBrowse)
            SomarDocumentos();
    };
    QueryDoc.AfterOpen = [this](TDataSet& d) {
        PrepararCamposDocumentos(d);
        d[u"doctccod"].OnChange = [this](TField&) {
            if (QueryDoc.IsEditing())
                PreencherCobrancaDocumento(QueryDoc);
        };
        d[u"docnum"].OnValidate = [](TField& f) { DefinirUltimoNumeroDocumento(f.AsString()); };
    };
    QueryDoc.Open();

    // The cash desk the header chose; changed here only under the same rule.
    DefinirSemDigitacao(EditCxCod, !m_alterarCaixa,
                        QStringLiteral("O caixa é o do funcionário do usuário; a configuração da empresa não deixa "
                                       "trocá-lo (\"Permite alterar o caixa\", %1).")
                            .arg(OndeInformar(QStringLiteral("formconf"),
                                              QStringLiteral("aba \"Pedido de Venda\""))));
    habilitarEfetivacao(false);
    atualizarTotaisMarcados();
    SomarDocumentos();
}

void TFormPVvarejo::habilitarEfetivacao(bool Ativa)
{
    Componentes.Habilitar(QStringLiteral("pagamento"), Ativa,
                          QStringLiteral("O pagamento se digita depois de gravado e faturado o pedido, na página de "
                                         "efetivação."));
    for (QWidget* w : std::initializer_list<QWidget*>{DBGridCPRPG, DBGridDoc})
        w->setEnabled(Ativa);
    if (Ativa && !m_alterarCaixa) {
        EditCxCod->setEnabled(false);
        if (QWidget* b = Componentes.Controle<QWidget>(QStringLiteral("bbCx")))
            b->setEnabled(false);
    }
}

void TFormPVvarejo::CarregarParcelasEfetivacao()
{
    const QVariantList nota =
        AbrirConsultaValor(QStringLiteral("select nfinfnum, nfinfserie, nfinfparcod, nfinfempparcod from nfi where "
                                          "nfippcod = :0 and nfinfempparcod = :1 limit 1"),
                           QVariantList{m_pedidoEfetivacao, Sessao().Empresa})
            .toList();
    QueryCPRPG.Close();
    QueryCPRPG.Open(QVariantList{nota.value(0).toInt(), nota.value(1).toString(), nota.value(2).toInt(),
                                 nota.value(3).toInt()});
    QueryDoc.Close();
    QueryDoc.Open();
    m_qtdeMarcada = 0;
    m_totalMarcado = {};
    DBGridCPRPG->Columns(0)->SetTitleCaption(QString());
    Edit_uti_valorAtendido->setText(
        FormatFloat(QStringLiteral("#,##0.0000"),
                    AbrirConsultaValor(QStringLiteral("select pvvtate from pv where pvcod = :0 and pvempparcod = :1"),
                                       QVariantList{m_pedidoEfetivacao, Sessao().Empresa})
                        .toDouble()));
    atualizarTotaisMarcados();
    SomarDocumentos();
    if (QueryCPRPG.IsEmpty()) {
        habilitarEfetivacao(false);
        return;
    }
    PageControl1->setTabVisible(2, true);
    PageControl1->setCurrentIndex(2);
    habilitarEfetivacao(true);
    DBGridCPRPG->setFocus();
    if (EditCxCod->isEnabled() && EditCxCod->text().trimmed().isEmpty())
        EditCxCod->setFocus();
    else
        Edit_uti_valorPago->setFocus();
}

// ---- marking ------------------------------------------------------------------------------------------------------

void TFormPVvarejo::marcarLinha(bool Marcar)
{
    QueryCPRPG.Edit();
    QueryCPRPG[u"check"].SetAsString(Marcar ? QStringLiteral("X") : QStringLiteral(" "));
    if (Marcar)
        QueryCPRPG[u"cprpgdpag"].SetAsDateTime(ObterDataHoraServidor());
    else
        QueryCPRPG[u"cprpgdpag"].Clear();
    QueryCPRPG.Post();
}

void TFormPVvarejo::DBGridCPRPGDblClick()
{
    if (!QueryCPRPG.Active() || QueryCPRPG.IsEmpty())
        return;
    const bool marcar = !Marcado(QueryCPRPG);
    const TDecimal v = DecimalVariante(QueryCPRPG[u"cprpgv"].Value());
    marcarLinha(marcar);
    m_qtdeMarcada += marcar ? 1 : -1;
    m_totalMarcado = marcar ? m_totalMarcado + v : m_totalMarcado - v;
    atualizarTotaisMarcados();
}

void TFormPVvarejo::DBGridCPRPGTitleClick(int Coluna)
{
    if (!QueryCPRPG.Active())
        return;
    if (Coluna != 0) {
        m_buscaParcelas->BuscarRegistroColuna(QueryCPRPG.FindField(DBGridCPRPG->Columns(Coluna)->FieldName));
        return;
    }
    const bool marcar = DBGridCPRPG->Columns(0)->TitleCaption() != QLatin1String("X");
    m_qtdeMarcada = 0;
    m_totalMarcado = {};
    {
        TAguarde aguarde(2);
        TControlesDesligados controles(QueryCPRPG);
        for (QueryCPRPG.First(); !QueryCPRPG.Eof(); QueryCPRPG.Next()) {
            marcarLinha(marcar);
            if (marcar) {
                ++m_qtdeMarcada;
                m_totalMarcado = m_totalMarcado + DecimalVariante(QueryCPRPG[u"cprpgv"].Value());
            }
        }
        QueryCPRPG.First();
    }
    DBGridCPRPG->Columns(0)->SetTitleCaption(marcar ? QStringLiteral("X") : QString());
    atualizarTotaisMarcados();
}

void TFormPVvarejo::atualizarTotaisMarcados()
{
    StatusBar2->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00"), m_qtdeMarcada));
    StatusBar2->DefinirTextoPainel(3, FormatarDecimal(m_totalMarcado, QStringLiteral("##,#00.00")));
    AtualizarDiferencas();
}

void TFormPVvarejo::QueryCPRPGBeforePost(TDataSet& D)
{
    if (D[u"cprpgnumdoc"].AsString().isEmpty())
        D[u"cprpgnumdoc"].SetAsString(D[u"cpr_notafiscal"].AsString());
    if (TipoCobrancaCartao(D[u"tctipo"].AsString()))
        D[u"cprpgnumdoc"].SetAsString(MascararNumeroCartao(D[u"cprpgnumdoc"].AsString()));
}

void TFormPVvarejo::EditValorPagoChange()
{
    const TDecimal pago = TDecimal::DeTextoDigitado(Edit_uti_valorPago->text()).value_or(TDecimal());
    const TDecimal atendido = TDecimal::DeTextoDigitado(Edit_uti_valorAtendido->text()).value_or(TDecimal());
    Edit_uti_troco->setText(FormatarDecimal(pago - atendido));
}

// ---- documents ----------------------------------------------------------------------------------------------------

TDecimal TFormPVvarejo::DiferencaTotais() const
{
    return ArredondarCentavos(m_totalMarcado - CoberturaDocumentos(const_cast<TQuery&>(QueryDoc)));
}

void TFormPVvarejo::AtualizarDiferencas()
{
    const int documentos = QueryDoc.Active() ? QueryDoc.RecordCount() : 0;
    StatusBar4->DefinirTextoPainel(1, FormatFloat(QStringLiteral("##,#00"), m_qtdeMarcada - documentos));
    StatusBar4->DefinirTextoPainel(3, FormatarDecimal(DiferencaTotais(), QStringLiteral("##,#0.00")));
}

void TFormPVvarejo::SomarDocumentos()
{
    if (m_somando)
        return;
    m_somando = true;
    int documentos = 0;
    const TDecimal total = CoberturaDocumentos(QueryDoc, &documentos);
    StatusBar3->DefinirTextoPainel(1, QString::number(documentos));
    StatusBar3->DefinirTextoPainel(3, FormatarDecimal(total));
    StatusBar3->DefinirTextoPainel(5, FormatarDecimal(CalcularCreditoRestante()));
    AtualizarDiferencas();
    m_somando = false;
}

TDecimal TFormPVvarejo::CalcularCreditoRestante()
{
    return CreditoRestanteDocumentos(QueryDoc, QueryCPRPG);
}

void TFormPVvarejo::InserirDocumentoParcela()
{
    if (!QueryCPRPG.Active() || QueryCPRPG.IsEmpty())
        return;
    try {
        m_novoDaParcela = true;
        QueryDoc.Append();
        m_novoDaParcela = false;
        QueryDoc.Post();
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
    m_novoDaParcela = false;
    DBGridDoc->setFocus();
}

void TFormPVvarejo::QueryDocNewRecord(TDataSet& D)
{
    TDataSet& p = QueryCPRPG;
    ExigirParcelaMarcada(p);
    PreencherDocumentoDaParcela(D, p, ObterDataHoraServidor());
    D[u"doc_arq_remessa"].SetValue(p[u"cprpg_arq_remessa"].Value());
    if (m_novoDaParcela) {
        D[u"docempparcod"].SetValue(p[u"cprpgcprempparcod"].Value());
        D[u"doctccod"].SetValue(p[u"cprpgtccod"].Value());
        D[u"doctipo"].SetAsString(p[u"cprtipo"].AsString());
        D[u"docnn"].SetValue(p[u"cprpgnn"].Value());
        D[u"docnum"].SetAsString(p[u"cprdocnum"].AsString());
    } else {
        D[u"docempparcod"].SetAsInteger(Sessao().Empresa);
        D[u"doctipo"].SetAsString(QStringLiteral("CRC"));
    }
    // What is still uncovered, not the installment's value.
    D[u"docv"].SetAsFloat(ParaDouble(DiferencaTotais()));
    D[u"docparc"].SetAsString(p[u"cprpgparc"].AsString());
}

void TFormPVvarejo::QueryDocBeforePost(TDataSet& D)
{
    const auto recusar = [](TField& campo, const char* mensagem, TTipoMensagem tipo) {
        MostrarMensagem(QString::fromUtf8(mensagem), tipo);
        campo.FocusControl();
        Abort();
    };
    if (D[u"docdvenc"].IsNull())
        recusar(D[u"docdvenc"], "Informe a data de vencimento.", tmInformacao);
    if (D[u"doctccod"].AsInteger() <= 0)
        recusar(D[u"doctccod"], "Informe o Tipo de Cobrança.", tmAdvertencia);
    const QString tdoc = PreencherCobrancaDocumento(D);
    if (tdoc == QLatin1String("BO") && D[u"docnum"].AsString().isEmpty())
        D[u"docnum"].SetAsString(D[u"doc_notafiscal"].AsString());
    if (D[u"doc_conta_id"].AsInteger() <= 0)
        recusar(D[u"doc_conta_id"], "Informe a Conta.", tmAdvertencia);
    if (D[u"docdvenco"].IsNull())
        D[u"docdvenco"].SetValue(D[u"docdvenc"].Value());
}

void TFormPVvarejo::DBGridDocColExit()
{
    if (!m_codigosDocumentos->CelulaAlterada())
        return;
    TField* f = DBGridDoc->SelectedField();
    const QString nome = f->FieldName();
    try {
        if (nome == QLatin1String("docdvenc")) {
            if (!VencimentoConfirmado(*f, ObterDataHoraServidor().date(), m_codigosDocumentos->TextoCelula))
                return;
        } else if (nome == QLatin1String("docv")) {
            StatusBar3->DefinirTextoPainel(5, FormatarDecimal(CalcularCreditoRestante()));
        } else if (nome == QLatin1String("doclanccredcli") || nome == QLatin1String("docbaicredcli")) {
            if (CalcularCreditoRestante() < TDecimal()) {
                MostrarMensagem(QStringLiteral("Crédito insuficiente para esse cliente. "), tmAdvertencia);
                m_codigosDocumentos->TextoCelula = QStringLiteral("0");
                QueryDoc.Edit();
                f->Clear();
            }
            StatusBar3->DefinirTextoPainel(5, FormatarDecimal(CalcularCreditoRestante()));
        } else if (nome == QLatin1String("docnum")) {
            ValidarNumeroCheque(*f, QueryDoc[u"doctccod"].AsInteger(), QueryDoc[u"docbancod"], QueryDoc[u"docag"],
                                QueryDoc[u"doccc"]);
        } else {
            m_codigosDocumentos->ValidarCodigo(*f);
        }
    } catch (const EAbort&) {
    }
    m_codigosDocumentos->TextoCelula = f->AsString();
}

// ---- the settlement -----------------------------------------------------------------------------------------------

void TFormPVvarejo::tbGravarEfClick()
{
    try {
        QueryCPRPG.CheckBrowseMode();
        if (QueryDoc.IsEditing())
            QueryDoc.Post();
        bool ok = false;
        const int caixa = EditCxCod->text().trimmed().toInt(&ok);
        if (!ok)
            throw std::runtime_error("Informe o Caixa para Efetivação");
        TServicoEfetivacaoComContas servico(TTipoEfetivacao::NF);
        if (QueryDoc.IsEmpty()) {
            if (MostrarMensagem(QStringLiteral("Deseja efetivar estas parcelas?"), tmConfirmacao) != mrYes)
                return;
            servico.Efetivar(caixa, 0, DsCPRPG);
        } else {
            // The invoice of a retail order is on no load: the service takes one invoice's installments without one.
            servico.EfetivarComDocumentos(caixa, 0, DsCPRPG, DsDoc);
        }
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
        return;
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    m_qtdeMarcada = 0;
    m_totalMarcado = {};
    atualizarTotaisMarcados();
    if (confSim("conf_ecf_usa_gaveta") && !VerificarGavetaAberta())
        AcionarGaveta();
    CarregarParcelasEfetivacao();
}

} // namespace tavoren

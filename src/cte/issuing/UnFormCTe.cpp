/*
 * Runs the entry screen of a CT-e over TDMCTe's datasets and an in-memory list of invoices.
 * Opening or searching ends in RegistroMudou, which reloads controls, invoices and operation;
 * AtualizarBotoes then decides what may be clicked or typed. While editing, a chosen operation
 * fills the tax fields, a chosen plan proposes installments and the invoice picker raises the
 * goods total. Gravar validates the entry, writes records and invoice links in one transaction and
 * reopens the CT-e. The loaded operation, m_operacao, steers the tax group, the installments page
 * and whether installments are kept.
 */
#include "UnFormCTe.h"

#include "UnDMCTe.h"
#include "UnFormCTeIncluirNF.h"
#include "UnFormCTeSefaz.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/search/UnPainelGRID.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTeclado.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnValidacoesUtil.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimeEdit>

#include <stdexcept>

namespace tavoren {

namespace {

// Carries the refusal as UTF-8 in the exception, which is why the handlers in this form decode
// what() with fromUtf8 before showing it; accents would be garbled otherwise.
[[noreturn]] void Recusar(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

// Rounds a ratio of whole numbers to the nearest, halves away from zero.
qint64 Dividir(__int128 numerador, __int128 denominador)
{
    // The denominator must be positive. Integer division cuts toward zero, so half is added on the
    // side of the sign: 5/2 becomes 6/2 = 3 and -5/2 becomes -6/2 = -3.
    const __int128 metade = denominador / 2;
    return qint64(numerador >= 0 ? (numerador + metade) / denominador : (numerador - metade) / denominador);
}

// Two-decimal text of an amount held in ten-thousandths: 12345600 gives 1234.56 before the
// separators are applied. Gravar also compares these texts, so its totals are matched at cents.
QString Reais(TDecimal v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), double(v.Decimilesimos()) / 10000.0);
}

} // namespace

// The order matters: the components are built first because the lookups by name, the signal
// connections and the panel all need them, and the field handlers are in place before Inicializar
// starts the form.
TFormCTe::TFormCTe(QWidget* parent)
    : TFormCRUD(parent), DM(new TDMCTe(this)),
      QueryNF(QStringLiteral("select nfcod, nfnum, nfserie, nfdtemi, nfparcod, pardes, nfempparcod, nfvl, "
                             "nfe_infprot_nprot, nfechave from nf join par on parcod = nfparcod join opnf on opnfcod = "
                             "nfopnfcod left join nfe on nfenfcod = nfcod where nfctecod = :0 and nfctecod > 0 and "
                             "opnfnat = 'S' and nftipoemissao = 'P' order by nfnum")),
      DsNF(&QueryNF, false)
{
    setObjectName(QStringLiteral("FormCTe"));
    QueryNF.Name = QStringLiteral("QueryNF");
    // Cached, so adding or removing an invoice on screen changes only this list; the nf table is
    // touched by the two updates in Gravar.
    QueryNF.SetCachedUpdates(true);
    QueryNF.AfterOpen = [](TDataSet& d) {
        d[u"nfvl"].SetDisplayFormat(QStringLiteral("#,##0.00"));
        d[u"nfdtemi"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    Componentes.Construir(AreaCliente(), DeclaracaoFormCTe(),
                          {{"cte", &DM->DsCTe}, {"nf", &DsNF}, {"plpg", &DM->DsCTePlpg}, {"xml", &DM->DsCTeXML}});
    setWindowTitle(QStringLiteral("Conhecimento de Transporte"));
    // The lookups' description edits.
    EditOpNFDes = Componentes.Controle<QLineEdit>(QStringLiteral("EditOpNFDes"));
    EditOpNFSta = Componentes.Controle<QLineEdit>(QStringLiteral("EditOpNFSta"));
    for (auto [membro, nome] : {std::pair{&EditParcela, "EditParcela"}, {&EditTCParc, "EditTCParc"},
                                {&EditTCParcDes, "EditTCParcDes"}, {&EditValorParc, "EditValorParc"},
                                {&EditVencimento, "EditVencimento"}})
        *membro = Componentes.Controle<QLineEdit>(QLatin1String(nome));
    DBGridCP = Componentes.Controle<TDBGrid>(QStringLiteral("DBGridCP"));
    for (QToolButton* b : {tbExcluir, tbImprimir, tbCopiar, tbListagem})
        b->hide();
    connect(tbNovo, &QToolButton::clicked, this, &TFormCTe::tbNovoClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormCTe::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormCTe::tbGravarClick);
    connect(tbBuscar, &QToolButton::clicked, this, &TFormCTe::tbBuscarClick);
    tbCTE = AdicionarBotao(QStringLiteral("tbCTE"), {QStringLiteral("CT-e")});
    connect(tbCTE, &QToolButton::clicked, this, &TFormCTe::tbCTEClick);
    DBGridNotas->OnDblClick = [this](TDBGrid&) { DBGridNotasDblClick(); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { EstadoMudou(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { RegistroMudou(); };
    // A chosen operation brings its tax group; a chosen plan its installments.
    DM->QCTe[u"cteopnfcod"].OnChange = [this](TField&) {
        if (!m_aplicando && DM->QCTe.IsEditing())
            AplicarOperacao();
    };
    DM->QCTe[u"cteplpgcod"].OnChange = [this](TField& f) {
        if (!m_aplicando && DM->QCTe.IsEditing() && f.AsInteger() > 0)
            GerarParcelas();
    };
    Inicializar();
    // The manual installment panel.
    m_painel = LigarPainelParcelas(Componentes, "DBGridCP", DM->QCTePlpg, kParcelasCTe,
                                   [this] { return DM->QCTe.IsEditing(); });
    PageControl1->setCurrentIndex(0);
    AtualizarBotoes();
}

// Defaulted here and not in the header, because the unique_ptr to TPainelGRID needs the complete
// type to delete it and the header only declares the class.
TFormCTe::~TFormCTe() = default;

TDataSource* TFormCTe::GetDataSourcePrincipal()
{
    return &DM->DsCTe;
}

void TFormCTe::AoInicializar()
{
    TFormCRUD::AoInicializar();
    AbrirNotas();
}

void TFormCTe::Abrir(int CTe)
{
    DM->Abrir(CTe);
    RegistroMudou();
}

void TFormCTe::AbrirNotas()
{
    // Without a CT-e, or with a new one, the code is 0, and the query's "nfctecod > 0" then
    // returns an empty but open list. Invoices that belong to no CT-e carry 0 and would otherwise
    // all appear.
    const int codigo = DM->QCTe.Active() && !DM->QCTe.IsEmpty() ? DM->QCTe[u"ctecod"].AsInteger() : 0;
    QueryNF.Close();
    QueryNF.Open(codigo);
}

// Codes of the invoices now on screen, including ones added but not yet saved; bbIncluirNotasClick
// hands them to the picker.
QStringList TFormCTe::NotasNaGrade() const
{
    QStringList notas;
    auto& q = const_cast<TQuery&>(QueryNF);
    TControlesDesligados guarda(q);
    q.VisitarRegistros([&](bool) { notas << q[u"nfcod"].AsString(); });
    return notas;
}

void TFormCTe::CarregarOperacao()
{
    const int operacao = DM->QCTe.Active() && !DM->QCTe.IsEmpty() ? DM->QCTe[u"cteopnfcod"].AsInteger() : 0;
    // Reset before loading, so a record without an operation does not keep the groups and
    // receivables setting of the one shown before.
    m_operacao = {};
    if (operacao > 0)
        CarregarOperacaoFiscal(operacao, m_operacao);
    // The installments page is hidden only when an operation is chosen that creates no
    // receivables; with none chosen yet it stays available.
    PageControl1->setTabVisible(1, operacao <= 0 || m_operacao.GeraCPR);
}

void TFormCTe::RegistroMudou()
{
    TQuery& c = DM->QCTe;
    const bool tem = c.Active() && !c.IsEmpty();
    Componentes.PreencherDescricoes();
    // The departure time and the insurance choice are set by hand here and written back by Gravar,
    // so a record change that skips this method would leave the previous CT-e's values on screen.
    // The choice is clamped to the list: 7 shows entry 5 and -1 shows entry 0.
    DateTimePickerHrSai->setTime(tem ? c[u"ctehrsai"].AsTime() : QTime(0, 0));
    ComboBoxRespSeguro->setCurrentIndex(tem ? qBound(0, c[u"cterespseguro"].AsInteger(), 5) : 0);
    AbrirNotas();
    CarregarOperacao();
    AtualizarBotoes();
}

void TFormCTe::EstadoMudou(TEstadoTela)
{
    AtualizarBotoes();
}

void TFormCTe::AtualizarBotoes()
{
    TQuery& c = DM->QCTe;
    const bool tem = c.Active() && !c.IsEmpty();
    const bool consulta = !Editando();
    const int codigo = tem ? c[u"ctecod"].AsInteger() : 0;
    const bool aberto = tem && c[u"ctesta"].AsString().trimmed() == u"AA";
    if (tbCTE)
        tbCTE->setEnabled(consulta && codigo > 0);
    // Combined with the button's present state, so this line can only withdraw the permission
    // already given and never grants it.
    if (consulta)
        tbAlterar->setEnabled(tbAlterar->isEnabled() && codigo >= 1 && aberto && !DM->PossuiProtocolo());
    Componentes.Habilitar(QStringLiteral("edicao"), !consulta);
    // Client and operation decide which invoices the picker offers, so this group is locked once
    // the list holds one and opens again when the last is removed. The list must be open for its
    // emptiness to count.
    Componentes.Habilitar(QStringLiteral("cabecalho"), !consulta && QueryNF.Active() && QueryNF.IsEmpty());
    Componentes.Habilitar(QStringLiteral("manual"), !consulta && aberto);
}

void TFormCTe::tbNovoClick()
{
    if (Editando())
        return;
    // Opening code 0 clears the former record from the datasets, and the invoice list is reopened
    // to match before the new record is started. The company and insurance values can be set only
    // after Novo has put the CT-e in editing.
    DM->Abrir(0);
    AbrirNotas();
    Controle()->Novo();
    DM->QCTe[u"cteempparcod"].SetAsInteger(Sessao().Empresa);
    DM->QCTe[u"cterespseguro"].SetAsInteger(0);
    ComboBoxRespSeguro->setCurrentIndex(0);
    DateTimePickerHrSai->setTime(DM->QCTe[u"ctehrsai"].AsTime());
    m_operacao = {};
    PageControl1->setTabVisible(1, true);
    PageControl1->setCurrentIndex(0);
    AtualizarBotoes();
    DBEditCli->setFocus();
}

void TFormCTe::tbAlterarClick()
{
    if (Editando() || !tbAlterar->isEnabled())
        return;
    Controle()->Alterar();
    AtualizarBotoes();
}

void TFormCTe::tbBuscarClick()
{
    if (Editando())
        return;
    MostrarPesquisaDataSource(
        TConsultaBusca({{"ctecod", "Código"}, {"ctenum", "Número"}, {"cteserie", "Série"}, {"ctesta", "Status"},
                        {"ctevl", "Valor"}, {"cteopnfcod", "Operação"}, {"opnfdes", "Descrição"}},
                       QStringLiteral("cte join opnf on opnfcod = cteopnfcod"),
                       QStringLiteral("cteempparcod = :1 and ctesta <> 'EX'"), {Sessao().Empresa}, 0),
        &DM->DsCTe, nullptr, true);
    RegistroMudou();
}

// The transmission screen for the CT-e on screen; afterwards the CT-e is read again (numbered, sent or cancelled
// there) and the buttons follow it.
void TFormCTe::tbCTEClick()
{
    TQuery& c = DM->QCTe;
    const int codigo = c.Active() && !c.IsEmpty() ? c[u"ctecod"].AsInteger() : 0;
    if (Editando() || codigo <= 0)
        return;
    {
        // The block destroys the transmission screen before the CT-e is read again.
        TFormCTeSefaz sefaz(codigo, this);
        sefaz.ShowModal();
    }
    Abrir(codigo);
}

// Fills CST, CFOP, rate and reduction from the tax group of the chosen operation. Equal states
// take the inside group, different ones the outside group: SP to SP is inside, SP to MG outside.
// All checks come before the first tax field is written, so a refused group never leaves a
// half-filled set.
void TFormCTe::AplicarOperacao()
{
    TQuery& c = DM->QCTe;
    if (c[u"cteopnfcod"].AsInteger() <= 0)
        return;
    m_aplicando = true;
    try {
        // Must come first, since the group numbers are read from m_operacao below.
        CarregarOperacao();
        const QString ufEmpresa = AbrirConsultaValor(QStringLiteral("select munufsigla from mun join par on parmuncod "
                                                                    "= muncod and parcod =:0"),
                                                     c[u"cteempparcod"].AsInteger())
                                      .toString()
                                      .trimmed();
        const QString ufCliente = AbrirConsultaValor(QStringLiteral("select munufsigla from mun join cli on "
                                                                    "climuncodent = muncod and cliparcod =:0"),
                                                     c[u"ctedestparcod"].AsInteger())
                                      .toString()
                                      .trimmed();
        const bool estadual = ufEmpresa == ufCliente;
        const int grupo = estadual ? m_operacao.GrupoTributacaoDentro : m_operacao.GrupoTributacaoFora;
        if (grupo < 1)
            Recusar(QStringLiteral("Essa Operação não possui Grupo de Tributação ")
                    + (estadual ? QStringLiteral("Estadual") : QStringLiteral("InterEstadual"))
                    + QStringLiteral(" configurado."));
        TQuery gt(QStringLiteral("select gtdes,gtcstcod,gtcfopcod,gtaliqicms,gtpercredbc from gt where gtcod =:0"));
        gt.Open(grupo);
        const QString nome = gt.IsEmpty() ? QString() : gt[u"gtdes"].AsString();
        // A group's CST is a code: "00" (taxed in full) is one, only a blank one is missing.
        if (gt.IsEmpty() || gt[u"gtcstcod"].AsString().trimmed().isEmpty())
            Recusar(QStringLiteral("O Grupo de Tributação ") + nome + QStringLiteral(" não possui CST."));
        if (gt[u"gtcfopcod"].AsInteger() <= 0)
            Recusar(QStringLiteral("O Grupo de Tributação ") + nome + QStringLiteral(" não possui CFOP."));
        // The text code is stored as a number, so "00" becomes 0 and "20" becomes 20; 0 in this
        // column is therefore a real CST.
        c[u"ctecstcod"].SetAsInteger(gt[u"gtcstcod"].AsString().trimmed().toInt());
        c[u"ctecfopcod"].SetAsInteger(gt[u"gtcfopcod"].AsInteger());
        c[u"ctealiqicms"].SetAsDecimal(gt[u"gtaliqicms"].AsDecimal());
        c[u"ctepercredbcicms"].SetAsDecimal(gt[u"gtpercredbc"].AsDecimal());
        CalcularICMS();
    } catch (const std::exception& e) {
        // Cleared while m_aplicando is still true, and the flag is lowered before the message, so
        // the form is usable again when the user closes it.
        c[u"cteopnfcod"].Clear();
        EditOpNFDes->clear();
        EditOpNFSta->clear();
        m_operacao = {};
        m_aplicando = false;
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    m_aplicando = false;
}

void TFormCTe::CalcularICMS()
{
    TQuery& c = DM->QCTe;
    if (!c.IsEditing())
        return;
    // In ten-thousandths: ICMS = rate / 100 x value x reduction / 100, rounded once to the column's places.
    const qint64 valor = c[u"ctevl"].AsDecimal().Decimilesimos();
    const qint64 aliquota = c[u"ctealiqicms"].AsDecimal().Decimilesimos();
    const qint64 reducao = c[u"ctepercredbcicms"].AsDecimal().Decimilesimos();
    // The reduction is the percentage of the value that stays taxable; zero or less counts as
    // 100%, which is 1000000 in ten-thousandths. The 128-bit type is needed because value x
    // reduction x rate passes 64 bits early: 10000.00 at 100% and 12% is already 1.2e19.
    const __int128 base = __int128(valor) * (reducao > 0 ? reducao : 1000000);
    c[u"ctebcicms"].SetAsDecimal(c[u"ctevl"].AsDecimal());
    // Both percentages carry a factor of 1000000, hence the squared divisor. A value of 1000.00 at
    // 12% is 10000000 x 1000000 x 120000 / 10^12 = 1200000, or 120.00; with a reduction of 80 it
    // is 96.00.
    c[u"ctevlicms"].SetAsDecimal(TDecimal::DeDecimilesimos(Dividir(base * aliquota, __int128(1000000) * 1000000)));
}

void TFormCTe::DBEdit5Exit()
{
    CalcularICMS();
}

void TFormCTe::GerarParcelas()
{
    TQuery& c = DM->QCTe;
    // Existing installments are never replaced here: choosing another plan changes nothing until
    // they are removed. A CT-e still without a value has nothing to split.
    if (!c.IsEditing() || !DM->QCTePlpg.IsEmpty() || !(c[u"ctevl"].AsDecimal() > TDecimal()))
        return;
    const int anterior = PageControl1->currentIndex();
    // The installments page is in front while the rows are proposed, and both exits restore the
    // page the user was on.
    PageControl1->setCurrentIndex(1);
    try {
        DM->GerarParcelas();
    } catch (const std::exception& e) {
        PageControl1->setCurrentIndex(anterior);
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return;
    }
    PageControl1->setCurrentIndex(anterior);
}

void TFormCTe::bbIncluirNotasClick()
{
    TQuery& c = DM->QCTe;
    if (!c.IsEditing())
        return;
    try {
        // The picker searches by the operation's status and the client, so both must be chosen
        // before it opens.
        Validar::NaoNuloMaiorQueZero(c[u"cteopnfcod"], QStringLiteral("Selecione a Operação"));
        Validar::NaoNuloMaiorQueZero(c[u"ctedestparcod"], QStringLiteral("Selecione o Cliente"));
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
        return;
    }
    const QStringList ja = NotasNaGrade();
    TFormCTeIncluirNF picker(m_operacao.Status, ja, c[u"ctedestparcod"].AsInteger(), this);
    picker.ShowModal();
    if (!picker.Incluir())
        return;
    // Summed locally and written once after the copy: 500.00 already there plus invoices of 200.00
    // and 300.00 gives 1000.00. This goods total is separate from ctevl, the value on which ICMS
    // is calculated.
    TDecimal mercadorias = c[u"ctevlmerc"].AsDecimal();
    picker.CopiarMarcadas(QueryNF, [&](TDataSet& n) { mercadorias = mercadorias + n[u"nfvl"].AsDecimal(); });
    c[u"ctevlmerc"].SetAsDecimal(mercadorias);
    CalcularICMS();
    AtualizarBotoes();
}

void TFormCTe::DBGridNotasDblClick()
{
    TQuery& c = DM->QCTe;
    if (!c.IsEditing() || !QueryNF.Active() || QueryNF.IsEmpty())
        return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja remover a nota: ") + QueryNF[u"nfnum"].AsString()
                            + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return;
    // Subtracted before the delete, because nfvl is read from the current row and that row is gone
    // afterwards.
    c[u"ctevlmerc"].SetAsDecimal(c[u"ctevlmerc"].AsDecimal() - QueryNF[u"nfvl"].AsDecimal());
    QueryNF.Delete();
    CalcularICMS();
    AtualizarBotoes();
}

void TFormCTe::tbGravarClick()
{
    Gravar();
}

// Validates, completes and saves the CT-e. Failures up to the commit are caught below, which
// returns the form to editing so the user can correct and save again.
bool TFormCTe::Gravar()
{
    TQuery& c = DM->QCTe;
    if (!c.IsEditing())
        return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja gravar Conhecimento de Transporte?"), tmConfirmacao)
        != mrYes)
        return false;
    // A failure after the CT-e was posted leaves it out of editing with its changes still cached;
    // this resumes editing on them. If it was never posted, nothing needs doing.
    const auto voltarEdicao = [&c] {
        if (!c.IsEditing() && c.UpdatesPending())
            c.RetomarEdicao();
    };
    try {
        c[u"cterespseguro"].SetAsInteger(ComboBoxRespSeguro->currentIndex());
        CalcularICMS();
        // Saving does not require leaving the field being typed in, so a code in the focused
        // control is validated here.
        if (QWidget* foco = QApplication::focusWidget(); foco && isAncestorOf(foco))
            Componentes.ValidarCodigoExistente(foco);
        Validar::MaiorQueZero(c[u"ctevl"]);
        if (QueryNF.IsEmpty())
            Recusar(QStringLiteral("Informe as notas relacionadas ao CT-e"));
        CarregarOperacao();
        if (GeraReceber()) {
            if (DM->QCTePlpg.IsEmpty()) {
                // The page is brought forward first, so a missing collection type or plan is
                // reported where the user can fill it in; it goes back only when the installments
                // were generated.
                PageControl1->setCurrentIndex(1);
                Validar::NaoNuloMaiorQueZero(c[u"ctetccod"], QStringLiteral("Preencha a Cobrança"));
                Validar::NaoNuloMaiorQueZero(c[u"cteplpgcod"], QStringLiteral("Preencha o Plano de Pagamento"));
                DM->GerarParcelas();
                PageControl1->setCurrentIndex(0);
            }
            TDecimal soma;
            {
                TQuery& p = DM->QCTePlpg;
                TControlesDesligados guarda(p);
                p.VisitarRegistros([&](bool) { soma = soma + p[u"cteplpgv"].AsDecimal(); });
            }
            // Compared as two-decimal text: 33.33 + 33.33 + 33.34 matches 100.00, while three
            // times 33.33 gives 99.99 and is refused.
            if (Reais(soma) != Reais(c[u"ctevl"].AsDecimal()))
                Recusar(QStringLiteral("O valor do Conhecimento difere do somatório das parcelas lançadas nas "
                                       "condições de pagamento\r\nValor do Conhecimento: ")
                        + Reais(c[u"ctevl"].AsDecimal()) + QStringLiteral("\r\n") + QStringLiteral("Valor das Parcelas: ")
                        + Reais(soma));
        }
        TAguarde aguarde(2);
        c[u"ctehrsai"].SetValue(DateTimePickerHrSai->time());
        if (!GeraReceber()) {
            // Installments typed for an operation without receivables are not kept.
            if (DM->QCTePlpg.IsEditing())
                DM->QCTePlpg.Cancel();
            DM->QCTePlpg.CancelUpdates();
        }
        // The electronic record must exist and be in editing for DM->Gravar to post it. For a new
        // CT-e the code set here is provisional, as the final one is copied in during that save.
        if (DM->QCTeXML.IsEmpty()) {
            DM->QCTeXML.Append();
            DM->QCTeXML[u"ctexmlctecod"].SetAsInteger(c[u"ctecod"].AsInteger());
        } else if (!DM->QCTeXML.IsEditing()) {
            DM->QCTeXML.Edit();
        }
        // Taken before the save, which is what gives a new CT-e its code; without a positive code
        // there is no stored row to check.
        const int existente = c[u"ctecod"].AsInteger();
        TControleTransacao::Executar(this, [&] {
            // Another workstation may have numbered, sent or cancelled it since it was opened here.
            if (existente > 0) {
                // The row lock holds until the transaction ends, so the status cannot change
                // between this check and the save. It names cte alone because PostgreSQL refuses
                // to lock the optional side of a left join, and coalesce covers a CT-e without an
                // electronic record.
                TQuery atual(QStringLiteral("select ctesta, coalesce(trim(ctexml_infprot_nprot), '') as protocolo "
                                            "from cte left join ctexml on ctexmlctecod = ctecod where ctecod = :0 for "
                                            "update of cte"));
                atual.Open(existente);
                if (atual.IsEmpty() || atual[u"ctesta"].AsString().trimmed() != u"AA"
                    || !atual[u"protocolo"].AsString().isEmpty())
                    Recusar(QStringLiteral("O CT-e %1 foi numerado, enviado ou cancelado em outra estação e não pode "
                                           "mais ser alterado.")
                                .arg(existente));
            }
            // Runs inside this transaction, so the caches are not confirmed by it; that waits
            // until the invoice links are written too.
            DM->Gravar();
            const int codigo = c[u"ctecod"].AsInteger();
            // All links are released, then those on screen are set. With 10 and 11 linked and 11
            // and 12 now listed, 10 ends at 0 while 11 and 12 carry this code.
            ExecutarComando(QStringLiteral("update nf set nfctecod = 0 where nfctecod =:0"), codigo);
            QList<int> notas;
            {
                TControlesDesligados guarda(QueryNF);
                QueryNF.VisitarRegistros([&](bool) { notas << QueryNF[u"nfcod"].AsInteger(); });
            }
            ExecutarComando(QStringLiteral("update nf set nfctecod = :0 where nfcod = any(cast(:1 as integer[]))"),
                            QVariantList{codigo, ListaInteiros(notas)});
        });
        // Reached only after the transaction succeeded. Confirming earlier would lose the pending
        // changes that a retry needs if the invoice updates failed.
        for (TQuery* d : {&DM->QCTe, &DM->QCTeXML, &DM->QCTePlpg})
            d->CommitUpdates();
        // The links were written by the updates above, so the list's own pending changes are
        // dropped; Abrir reads it again below.
        QueryNF.CancelUpdates();
    } catch (const TExcecaoDataSet& e) {
        voltarEdicao();
        MostrarExcecaoDataSet(e, PageControl1);
        return false;
    } catch (const EAbort&) {
        // An abort keeps the editing but shows no message, unlike the other failures.
        voltarEdicao();
        return false;
    } catch (const std::exception& e) {
        voltarEdicao();
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        return false;
    }
    Abrir(c[u"ctecod"].AsInteger());
    return true;
}

void TFormCTe::FormKeyPress(QChar& Key)
{
    // Keys typed in the installment panel's due date bypass the form's general key handling.
    if (QApplication::focusWidget() == EditVencimento)
        return;
    TFormCRUD::FormKeyPress(Key);
}

} // namespace tavoren

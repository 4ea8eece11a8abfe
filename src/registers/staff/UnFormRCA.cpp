/*
 * Runs the sales representative form: it completes and checks the representative's row, shows the
 * debit/credit figures and opens the search and the listing. The overrides split the work on a
 * record: AoNovoPapel fills the flags of a new row, AntesGravarPapel validates it, AntesGravar
 * copies the date out of its edit, and AoCarregar puts the stored date back and refreshes the
 * figures. Widgets are looked up by name in Componentes, so the names used here have to match
 * those in the screen declaration.
 */
#include "UnFormRCA.h"

#include "RCAAtividades.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnValidacoesUtil.h"

#include <QColor>
#include <QDateEdit>
#include <QLineEdit>

namespace tavoren {

namespace {

// The debit/credit edits in the order of the function's columns; the summary line repeats each group's
// debit/credit.
const char* const kGrupos[] = {"PV", "Fat", "Devol", "Bonif", "Troca"};
// Same order as the four columns of a group in the SELECT. ExibirDebitoCredito also relies on
// VlDebCred being the last but one.
const char* const kPartes[] = {"VlTab", "Vl", "VlDebCred", "Perc"};
// These follow the twenty group figures in the SELECT, in the same order; the balance has to stay
// first, at index 20.
const char* const kTotais[] = {"EditDCSaldo", "EditDCVlExtra", "EditDCBonusPV", "EditDCBonusNF"};

} // namespace

TFormRCA::TFormRCA(QWidget* parent)
    : TFormCadastroParceiro({.Tabela = QStringLiteral("rca"),
                             .Chave = QStringLiteral("rcaparcod"),
                             .Declaracao = &DeclaracaoFormRCA(),
                             .Classe = QStringLiteral("TFormRCA"),
                             .Substantivo = QStringLiteral("o Representante Comercial de Venda"),
                             .TipoMensagemExclusao = tmInformacao,
                             .TodasGuardas = true},
                            parent)
{
    // "Ajuda" opens the representatives' context; F1 the general help.
    DefinirAjudaBotao(this, 58);
    DefinirAjudaF1(this, 0);
    // Montar creates the widgets and fills DTPrca_d_debcred, so whatever touches the date edit or
    // the figures has to come after it.
    Montar();
    QueryRCA.Name = QStringLiteral("QueryRCA");
    DTPrca_d_debcred->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPrca_d_debcred->setCalendarPopup(true);
    DTPrca_d_debcred->setDate(ObterDataHoraServidor().date());
    setWindowState(windowState() | Qt::WindowMaximized);
    MontarAtividadesRCA(*this);
    ExibirDebitoCredito();
}

// ---- the representative row -------------------------------------------------------------------------------------

void TFormRCA::AoNovoPapel(TDataSet& DataSet)
{
    // The two flags as their check boxes show them at this moment.
    for (const auto& [campo, caixa] : {std::pair{"rcaav", "DBCheckFV"}, std::pair{"rca_usa_roterizacao", "DBCheckRoteirizacao"}}) {
        // A check box that is not found counts as unchecked and gives "N", so neither flag is left
        // null.
        auto* c = Componentes.Controle<TDBCheckBox>(QString::fromLatin1(caixa));
        DataSet[campo].SetAsString(c && c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

void TFormRCA::AntesGravarPapel(TDataSet& DataSet)
{
    ValidarCamposObrigatorios(DataSet);
    Validar::Intervalo(DataSet[u"rcamargempedido"],
                       QStringLiteral("A porcentam de margem de pedido deve ser maior do que zero e menor do que cem."), 0,
                       100);
}

void TFormRCA::AntesGravar()
{
    // The date edit is not bound to the field, so its value is copied by hand, and only while the
    // row is in edit mode and can take it.
    if (QueryRCA.IsEditing())
        QueryRCA[u"rca_d_debcred"].SetAsDate(DTPrca_d_debcred->date());
}

void TFormRCA::AoCarregar(int Codigo)
{
    if (Codigo > 0 && !QueryRCA[u"rca_d_debcred"].IsNull())
        DTPrca_d_debcred->setDate(QueryRCA[u"rca_d_debcred"].AsDate());
    ExibirDebitoCredito();
}

QList<TGuardaExclusao> TFormRCA::GuardasExclusao(int Codigo)
{
    return {{QStringLiteral("select clircaparcod from cli where clircaparcod = :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. RCA está vinculado a clientes como RCA principal!"), Codigo},
            {QStringLiteral("select clircarcaparcod from clirca where clircarcaparcod = :0 limit 1"),
             QStringLiteral("Exclusão Rejeitada. RCA está vinculado a clientes como RCA alternativo!"), Codigo}};
}

void TFormRCA::ExibirDebitoCredito()
{
    const int codigo = Codigo();
    QVariantList valores;
    // Without a saved code or with the option off, the list stays empty. QVariantList::value then
    // returns an invalid QVariant for each index, which converts to 0, so the figures of the
    // previous record are overwritten with zeros.
    if (codigo > 0 && QueryRCA[u"rcausadebcred"].AsString() == QLatin1String("S"))
        valores = AbrirConsultaValor(
                      QStringLiteral("select dc_pv_vltab, dc_pv_vl, dc_pv_vldebcred, dc_pv_percdebcred, dc_fat_vltab, "
                                     "dc_fat_vl, dc_fat_vldebcred, dc_fat_percdebcred, dc_devol_vltab, dc_devol_vl, "
                                     "dc_devol_vldebcred, dc_devol_percdebcred, dc_bonif_vltab, dc_bonif_vl, "
                                     "dc_bonif_vldebcred, dc_bonif_percdebcred, dc_troca_vltab, dc_troca_vl, "
                                     "dc_troca_vldebcred, dc_troca_percdebcred, dc_saldo, dc_vlextra, dc_bonus_pv_vl, "
                                     "dc_bonus_nf_vl from f_calc_debcred(:0, :1, null, null, null) where dc_rca_cod = :2"),
                      QVariantList{Sessao().Empresa, codigo, codigo})
                      .toList();
    auto escrever = [this](const QString& nome, const QVariant& valor) {
        if (auto* e = Componentes.Controle<QLineEdit>(nome))
            e->setText(FormatFloat(QStringLiteral("#,##0.00"), valor.toDouble()));
    };
    // i runs through the SELECT's columns. After the four PV figures (0 to 3) it is 4, so i - 2 is
    // 2, dc_pv_vldebcred, which the summary repeats; after Fat it is 8 and gives 6. Five groups
    // leave it at 20, where the totals start.
    int i = 0;
    for (const char* g : kGrupos) {
        for (const char* parte : kPartes)
            escrever(QStringLiteral("EditDC%1%2").arg(QLatin1String(g), QLatin1String(parte)), valores.value(i++));
        escrever(QStringLiteral("EditDCRes") + QLatin1String(g), valores.value(i - 2));
    }
    for (const char* nome : kTotais)
        escrever(QString::fromLatin1(nome), valores.value(i++));
    // Black is set explicitly, as the red of a negative balance would otherwise stay on for the
    // next representative.
    if (auto* saldo = Componentes.Controle<QLineEdit>(QStringLiteral("EditDCSaldo")))
        saldo->setStyleSheet(valores.value(20).toDouble() < 0 ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// ---- toolbar ----------------------------------------------------------------------------------------------------

void TFormRCA::tbBuscarClick()
{
    // The search is handed the form's own data source, so it is not opened over a row that is
    // being edited.
    if (QueryRCA.IsEditing())
        return;
    // Inactive representatives in red, after the active ones.
    MostrarPesquisaCampos(QStringLiteral("select rcaparcod,pardes as nome,parfan as apelido,parcnpjcpf as CPF, parsit "
                                         "from rca,par where (rcaparcod=parcod) and (pardes like :0) order by parsit"),
                          &DsRCA, QStringLiteral("parsit"), {QStringLiteral("I")}, {QColor(Qt::red)},
                          &QueryPar[u"parcnpjcpf"], true, false);
}

void TFormRCA::tbListagemClick()
{
    try {
        // Exceptions are caught here because Qt does not support letting them leave a slot and
        // pass through its event loop.
        AbrirTela(QStringLiteral("TFormRelRCA"));
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

} // namespace tavoren

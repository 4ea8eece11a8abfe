#include "UnFormProdutoAlternativo.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/search/UnPainelGRID.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnExcecaoEdit.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "framework/widgets/EventosDataSet.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace tavoren {

// ---- the common screen ------------------------------------------------------------------------------------------

TFormProdutoAlternativo::TFormProdutoAlternativo(const TDeclaracaoTela& Declaracao, const char* Grade, QWidget* parent)
    : TFormCRUD(parent), DM(new TDMProduto(this))
{
    Componentes.Construir(AreaCliente(), Declaracao,
                          {{"pro", &DM->DsPro}, {"uve", &DM->DsUVE}, {"fpe", &DM->DsFPE}});
    Grid = Componentes.Controle<TDBGrid>(QString::fromLatin1(Grade));
    Grid->SetReadOnly(true);
    Painel = new TPainelGRID(Grid);
    for (QWidget* w : Componentes.Marcados(QStringLiteral("numerico")))
        TCompCtrl::Create(w)->FiltrarNumerico();
    for (QToolButton* b : {tbNovo, tbExcluir, tbImprimir, tbListagem, tbCopiar})
        b->hide();
    connect(tbBuscar, &QToolButton::clicked, this, &TFormProdutoAlternativo::tbBuscarClick);
    connect(tbAlterar, &QToolButton::clicked, this, &TFormProdutoAlternativo::tbAlterarClick);
    connect(tbGravar, &QToolButton::clicked, this, &TFormProdutoAlternativo::tbGravarClick);
    DefinirAjudaBotao(this, 44);
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { AoMudarDeEstado(e); };
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet&) { FiltrarLista(); };
}

void TFormProdutoAlternativo::AoMudarDeEstado(TEstadoTela Estado)
{
    if (!m_painelMontado && DM->QUVE.Active() && DM->QFPE.Active()) {
        MontarPainel();
        m_painelMontado = true;
    }
    const bool alterando = Estado == TEstadoTela::tetAlteracao;
    Componentes.Habilitar(QStringLiteral("painel"), alterando);
    Painel->LimparPainel();
    AoLimparPainel();
}

void TFormProdutoAlternativo::tbBuscarClick()
{
    Buscar();
}

void TFormProdutoAlternativo::tbAlterarClick()
{
    if (DM->CodigoProduto() <= 0)
        return;
    Alterar();
    if (QWidget* primeiro = Componentes.Marcados(QStringLiteral("painel")).value(0))
        primeiro->setFocus();
}

void TFormProdutoAlternativo::tbGravarClick()
{
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja salvar as alterações?"), tmConfirmacao) != mrYes)
        return;
    try {
        Gravar();
        AvisarGravacao(this);
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormProdutoAlternativo::FormKeyPress(QChar& Key)
{
    // Enter in the panel's last control adds the row (whatever key filter that control has).
    if (UltimoControle && focusWidget() == UltimoControle && Key == QChar(13)) {
        Key = QChar();
        Painel->GravarLinha();
        return;
    }
    TFormCRUD::FormKeyPress(Key);
}

// ---- packagings ---------------------------------------------------------------------------------------------------

namespace {

// The packaging panel's edits in order, their fields and the default an empty edit takes when entered.
struct TCampoUVE {
    const char* Edit;
    const char* Campo;
    const char* Padrao;
};
const TCampoUVE kCamposUVE[] = {
    {"EditUVEDes", "uvedes", nullptr},          {"EditUVETipo", "uvetipo", nullptr},
    {"EditUVEUn", "uveun", "UN"},               {"EditUVEMult", "uvemult", "1"},
    {"EditUVEDiv", "uvedivunit", "1"},          {"EditUVECodBar", "uvecodbar", nullptr},
    {"EditUVEPesoLiq", "uvepesoliq", "0"},      {"EditUVEPesoBruto", "uvepesobruto", "0"},
    {"EditUVEAltura", "uvealtura", "0"},        {"EditUVELargura", "uvelargura", "0"},
    {"EditUVEProfundidade", "uveprofundidade", "0"}, {"EditUVEVolume", "uvevolume", "0"},
    {"EditUVELitros", "uvelitro", "0"},         {"EditUVEPercDifPreco", "uvepercdifpreco", "0"},
    {"EditUVEUsaQtdeFrac", "uvepermitirvendafracionada", "N"}, {"EditUVEDispEtiq", "uvedispetiq", "N"},
    {"EditUVEDispEntr", "uvedispentr", "S"},    {"EditUVEDispVen", "uvedispven", "S"},
    {"EditUVEDispFV", "uvedispfv", "S"},
};

} // namespace

TFormProdutoUVE::TFormProdutoUVE(QWidget* parent)
    : TFormProdutoAlternativo(DeclaracaoFormProdutoUVE(), "DBGridUVE", parent),
      Servico(std::make_unique<TServicoCRUDProdutoUVE>(*DM))
{
    for (const TCampoUVE& c : kCamposUVE) {
        auto* edit = Componentes.Controle<QLineEdit>(QString::fromLatin1(c.Edit));
        if (c.Padrao)
            TEventosControle::De(edit)->OnEnter = [this](QWidget* w) { PreencherPadrao(static_cast<QLineEdit*>(w)); };
    }
    UltimoControle = Componentes.Controle<QWidget>(QStringLiteral("EditUVEDispFV"));
    Painel->AoAntesAdicionar = [this] {
        // Edits never entered take their defaults as well.
        for (const TCampoUVE& c : kCamposUVE)
            if (auto* e = Componentes.Controle<QLineEdit>(QString::fromLatin1(c.Edit)); c.Padrao && e->text().isEmpty())
                e->setText(QString::fromLatin1(c.Padrao));
        auto* unidade = Componentes.Controle<QLineEdit>(QStringLiteral("EditUVEUn"));
        try {
            TDMProduto::ValidarUnidade(unidade->text());
        } catch (const std::runtime_error& e) {
            throw TExcecaoEdit(QString::fromUtf8(e.what()), unidade);
        }
        ValidarCodigoBarrasLista();
    };
    Inicializar();
}

void TFormProdutoUVE::MontarPainel()
{
    TQuery& q = DM->QUVE;
    const int ultimo = int(std::size(kCamposUVE)) - 1;
    for (int i = 0; i <= ultimo; ++i)
        Painel->AdicionarCampo(&q[QString::fromLatin1(kCamposUVE[i].Campo)],
                               Componentes.Controle<QWidget>(QString::fromLatin1(kCamposUVE[i].Edit)),
                               i == 0 ? 0 : (i == ultimo ? 2 : 1));
}

void TFormProdutoUVE::PreencherPadrao(QLineEdit* Edit)
{
    for (const TCampoUVE& c : kCamposUVE)
        if (c.Padrao && Edit->objectName() == QLatin1String(c.Edit) && Edit->text().isEmpty())
            Edit->setText(QString::fromLatin1(c.Padrao));
    Edit->selectAll();
    // The hidden type is always "A" here.
    Componentes.Controle<QLineEdit>(QStringLiteral("EditUVETipo"))->setText(QStringLiteral("A"));
}

void TFormProdutoUVE::ValidarCodigoBarrasLista()
{
    Componentes.Controle<QLineEdit>(QStringLiteral("EditUVETipo"))->setText(QStringLiteral("A"));
    auto* codbar = Componentes.Controle<QLineEdit>(QStringLiteral("EditUVECodBar"));
    const QString barras = codbar->text().trimmed();
    if (barras.isEmpty()
        || ValorConf(QStringLiteral("conf_permite_dupli_codbarras"), ObterCodigoEmpresa())
                   .toString()
               == QLatin1String("S"))
        return;
    const QString descricao = Componentes.Controle<QLineEdit>(QStringLiteral("EditUVEDes"))->text();
    QString outra;
    TQuery& q = DM->QUVE;
    q.VisitarRegistros([&](bool) {
        if (outra.isEmpty() && q["uvedes"].AsString() != descricao && q["uvecodbar"].AsString() == barras)
            outra = q["uvedes"].AsString();
    });
    if (!outra.isEmpty())
        throw TExcecaoDataSet(QStringLiteral("Este Código de Barras esta sendo usado nesse DataSet na embalagem: ") + outra,
                              &q["uvecodbar"], false);
}

// ---- suppliers ----------------------------------------------------------------------------------------------------

namespace {

const char* const kTiposFPE[5][3] = {{"cbFPEFreteTipo", "fpefretetipovalor", "EditFPEPercValorFrete"},
                                     {"cbFPEIPITipo", "fpeipitipovalor", "EditFPEPercValorIPI"},
                                     {"cbFPESTTipo", "fpesttipovalor", "EditFPEPercValorST"},
                                     {"cbFPEOutrasDespTipo", "fpeoutrasdesptipovalor", "EditFPEPercValorOutrasDesp"},
                                     {"cbFPEOutrasDespFornTipo", "fpeoutrasdespforntipovalor",
                                      "EditFPEPercValorOutrasDespForn"}};
const char* const kValoresFPE[5] = {"fpefrete", "fpeipi", "fpest", "fpeoutrasdesp", "fpeoutrasdespforn"};

} // namespace

TFormProdutoFPE::TFormProdutoFPE(QWidget* parent)
    : TFormProdutoAlternativo(DeclaracaoFormProdutoFPE(), "DBGridFPE", parent),
      Servico(std::make_unique<TServicoCRUDProdutoFPE>(*DM))
{
    UltimoControle = Componentes.Controle<QWidget>(QStringLiteral("EditFPEPercValorOutrasDespForn"));
    auto* codigo = Componentes.Controle<QLineEdit>(QStringLiteral("EditFpeCod"));
    Painel->DefinirLookup(codigo->findChild<TCriadorLookup*>());
    // Once the lookup has run, a supplier already listed asks whether to alter or delete its row.
    TNotifyEvent saida = TEventosControle::De(codigo)->OnExit;
    TEventosControle::De(codigo)->OnExit = [this, saida](QWidget* w) {
        if (saida)
            saida(w);
        if (!static_cast<QLineEdit*>(w)->text().trimmed().isEmpty())
            Painel->TratarRegistroExistente();
    };
    Painel->AoAntesAdicionar = [this] {
        Componentes.Controle<QLineEdit>(QStringLiteral("EditFPETipo"))->setText(QStringLiteral("A"));
    };
    Inicializar();
}

void TFormProdutoFPE::MontarPainel()
{
    TQuery& q = DM->QFPE;
    const std::pair<const char*, const char*> campos[] = {
        {"EditFpeCod", "fpeforparcod"}, {"EditFPEDes", "pardes"}, {"EditFPETipo", "fpetipo"},
        {"EditFPEcodproforn", "fpecodproforn"}, {"EditFPEqtMaster", "fpeqtmaster"}, {"EditFPEMult", "fpemult"}};
    for (const auto& [edit, campo] : campos)
        Painel->AdicionarCampo(&q[QString::fromLatin1(campo)], Componentes.Controle<QWidget>(QString::fromLatin1(edit)),
                               QLatin1String(campo) == QLatin1String("fpeforparcod") ? 0 : 1);
    for (int i = 0; i < 5; ++i) {
        TField& tipo = q[QString::fromLatin1(kTiposFPE[i][1])];
        // "Percentual" is stored as "P", "Valor" as "V".
        tipo.OnSetText = [](TField& f, const QString& texto) { f.SetAsString(texto.left(1).toUpper()); };
        Painel->AdicionarCampo(&tipo, Componentes.Controle<QWidget>(QString::fromLatin1(kTiposFPE[i][0])), 1, true);
        Painel->AdicionarCampo(&q[QString::fromLatin1(kValoresFPE[i])],
                               Componentes.Controle<QWidget>(QString::fromLatin1(kTiposFPE[i][2])), i == 4 ? 2 : 1);
    }
}

void TFormProdutoFPE::AoLimparPainel()
{
    for (const auto& t : kTiposFPE)
        Componentes.Controle<QComboBox>(QString::fromLatin1(t[0]))->setCurrentIndex(0);
    Componentes.Controle<QLineEdit>(QStringLiteral("EditFPETipo"))->setText(QStringLiteral("A"));
}

} // namespace tavoren

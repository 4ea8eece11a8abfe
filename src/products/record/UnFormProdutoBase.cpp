#include "UnFormProdutoBase.h"

#include "UnCodigoBuscaProduto.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "UnFrameConsultaProduto.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/VerificacoesDataSet.h"
#include "framework/widgets/EventosDataSet.h"

#include <QComboBox>
#include <QTabWidget>

namespace tavoren {

namespace {

const char* const kItensCesta = "select cbicbprocod, cbiitemprocod, prodes, cbiqtde from cbi join pro on "
                                "cbiitemprocod=procod where cbicbprocod=:0";

} // namespace

TFormProdutoBase::TFormProdutoBase(QWidget* parent, const char* Tributacao, const char* Lotes)
    : TFormCRUD(parent), DM(new TDMProduto(this)), Servico(std::make_unique<TServicoCRUDProduto>(*DM)),
      QTribE(Tributacao), DsTribE(&QTribE, false), QueryItens(kItensCesta), QLote(Lotes)
{
    QTribE.Name = QStringLiteral("QTribE");
    QueryItens.Name = QStringLiteral("QueryItens");
    QLote.Name = QStringLiteral("QLote");
}

TFormProdutoBase::~TFormProdutoBase() = default;

void TFormProdutoBase::MontarProduto(const char* const (&Niveis)[4][3])
{
    m_niveis = Niveis;
    for (QWidget* w : Componentes.Marcados(QStringLiteral("numerico")))
        TCompCtrl::Create(w)->FiltrarNumerico();
    // Only digits and ',' in the quick search, whatever the screen's filter.
    TCompCtrl::Create(EditBuscaRapida)->FiltrarNumerico();
    DefinirAjudaBotao(this, 44);
    tbCopiar->setText(QStringLiteral("&Duplicar"));
    tbCopiar->show();
    connect(tbCopiar, &QToolButton::clicked, this, &TFormProdutoBase::tbCopiarClick);
    tbAtualizar = AdicionarBotao(QStringLiteral("tbAtualizar"), {QStringLiteral("Atualizar")});
    connect(tbAtualizar, &QToolButton::clicked, this, &TFormProdutoBase::tbAtualizarClick);

    TCriadorLookUpDepartamentalizacao::TNivel niveis[4];
    for (int i = 0; i < 4; ++i)
        niveis[i] = {Componentes.Controle<QLineEdit>(QString::fromLatin1(Niveis[i][0])),
                     Componentes.Controle<QLineEdit>(QString::fromLatin1(Niveis[i][1])),
                     Componentes.Controle<QAbstractButton>(QString::fromLatin1(Niveis[i][2]))};
    m_hierarquia = new TCriadorLookUpDepartamentalizacao(niveis[0], niveis[1], niveis[2], niveis[3]);
}

void TFormProdutoBase::IniciarProduto()
{
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet& d) { AoMudarDeRegistro(d); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { AoMudarDeEstado(e); };
    Inicializar();
    AoMudarDeEstado(estadoAtual());
}

// ---- record and state ---------------------------------------------------------------------------------------------

void TFormProdutoBase::AoMudarDeRegistro(TDataSet& DataSet)
{
    const int codigo = DataSet.IsEmpty() ? 0 : DataSet[u"procod"].AsInteger();
    Componentes.PreencherDescricoes();
    for (int i = 0; i < 4; ++i) {
        auto* edit = Componentes.Controle<QLineEdit>(QString::fromLatin1(m_niveis[i][0]));
        auto* descricao = Componentes.Controle<QLineEdit>(QString::fromLatin1(m_niveis[i][1]));
        QString sql;
        m_hierarquia->ObterSQL(edit, 1, sql);
        PreencherDescricoesCodigo(edit->text(), {descricao}, sql);
    }
    QLote.Open(QVariantList{ObterCodigoEmpresa(), codigo});
    QueryItens.Open(codigo);
    QTribE.Open(QVariantList{codigo, codigo});
    const bool creditaICMS = DM->QEst.Active() && !DM->QEst.IsEmpty()
                             && DM->QEst[u"estaprovcredicms"].AsString() == QLatin1String("S");
    DBEditEstPercCredICMS->setEnabled(creditaICMS);
    DBEditEstVlCredICMS->setEnabled(creditaICMS);
    FrameConsultaProduto1->DefinirProduto(codigo);
}

void TFormProdutoBase::AoMudarDeEstado(TEstadoTela Estado)
{
    const bool editando = Estado != TEstadoTela::tetConsulta;
    const bool inserindo = Estado == TEstadoTela::tetInsercao;
    DBEditProcod->setVisible(inserindo);
    if (auto* rotulo = Componentes.Controle<QWidget>(QStringLiteral("Label_DBEditProcod")))
        rotulo->setVisible(inserindo);
    Componentes.Controle<QWidget>(QStringLiteral("bbProcod"))->setVisible(inserindo);
    PanelCodigo->setVisible(!inserindo);
    tbAtualizar->setEnabled(!editando);
    tbCopiar->setEnabled(!editando && DM->CodigoProduto() > 0);
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    if (inserindo)
        m_codigoValidado.clear();
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormProdutoBase::ExecutarMostrandoFalha(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormProdutoBase::GravarProduto(const std::function<void()>& Preparar)
{
    ExecutarMostrandoFalha([&] {
        Componentes.ValidarCodigoExistente(focusWidget());
        if (Preparar)
            Preparar();
        Servico->Gravar();
        if (!DM->QPro.IsEditing())
            AvisarGravacao(this);
    });
}

void TFormProdutoBase::tbExcluirClick()
{
    if (DM->QPro.IsEmpty())
        return;
    ExcluirComConfirmacao(DM->DsPro, DM->QPro[u"prodes"].AsString(), QStringLiteral("o Produto"));
}

void TFormProdutoBase::tbAtualizarClick()
{
    DM->QPro.Open(DM->CodigoProduto());
}

void TFormProdutoBase::tbListagemClick()
{
    MostrarListagemImpressao(&DM->DsPro, QStringLiteral("Produtos"),
                             QStringLiteral("select procod,cast(prodes as varchar(50)) as Descrição,marcasdes as "
                                            "SubSegmento from pro join marcas on promarcascod=marcascod "
                                            "order by Descrição"));
}

void TFormProdutoBase::DuplicarProduto(const QStringList& Descricoes, const std::function<void()>& Ajustar)
{
    const int origem = DM->CodigoProduto();
    const QVariant familia = DM->QPro[u"profamcod"].Value();
    TServicoDuplicarProduto duplicar(*DM);
    QList<QWidget*> descricoes;
    for (const QString& nome : Descricoes)
        descricoes << Componentes.Controle<QWidget>(nome);
    CopiarRegistro(DM->DsPro, descricoes, DM->QPro.SQL(), origem,
                   TMarcaCopia{2, false, 0});
    Ajustar();
    DM->QPro[u"profamcod"].SetValue(familia);
    const QDateTime agora = ObterDataHoraServidor();
    for (const char* campo : {"procadhorario", "proalthorario"})
        DM->QPro[QString::fromLatin1(campo)].SetAsDateTime(agora);
    for (const char* campo : {"procadusuparcod", "proaltusuparcod"})
        DM->QPro[QString::fromLatin1(campo)].SetValue(Sessao().Usuario);
    duplicar.Duplicar();
}

// ---- the product code ---------------------------------------------------------------------------------------------

void TFormProdutoBase::bbProcodClick()
{
    m_codigoValidado = EscolherCodigoLivre(DBEditProcod);
}

void TFormProdutoBase::DBEditProcodExit()
{
    if (Editando())
        ConferirCodigoDigitado(DBEditProcod, m_codigoValidado);
}

// ---- quick search -------------------------------------------------------------------------------------------------

void TFormProdutoBase::EditBuscaRapidaEnter()
{
    EditBuscaRapida->clear();
}

void TFormProdutoBase::EditBuscaRapidaExit()
{
    AnotarBuscaRapida(EditBuscaRapida);
}

void TFormProdutoBase::BuscaRapida()
{
    if (EditBuscaRapida->text().isEmpty()) {
        EditDescricao()->setFocus();
        return;
    }
    const int codigo = ProdutoDaBuscaRapida(EditBuscaRapida);
    if (codigo <= 0)
        return;
    if (Editando())
        Controle()->Cancelar();
    DM->QPro.Open(codigo);
    AposBuscaRapida();
    EditDescricao()->setFocus();
}

// ---- keys ---------------------------------------------------------------------------------------------------------

void TFormProdutoBase::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F3) {
        EditBuscaRapida->setFocus();
        Key = 0;
        return;
    }
    TFormCRUD::FormKeyDown(Key, Shift);
}

void TFormProdutoBase::FormKeyPress(QChar& Key)
{
    if (focusWidget() == EditBuscaRapida) {
        if (Key == QChar(13)) {
            Key = QChar();
            BuscaRapida();
        }
        return;
    }
    // A space in the code edit opens the free codes.
    if (focusWidget() == DBEditProcod && Key == QChar(u' ')) {
        Key = QChar();
        bbProcodClick();
        return;
    }
    TFormCRUD::FormKeyPress(Key);
}

// ---- declaration parts ----------------------------------------------------------------------------------------------

void TiposValorCusto(QWidget* Combo)
{
    static_cast<QComboBox*>(Combo)->addItems({QStringLiteral("Percentual"), QStringLiteral("Valor")});
}

std::vector<TItem> EnderecoEstoque()
{
    return {Grupo("GroupBoxEndereco", "Endereço").Colunas(8),
              Campo("DBEditEstEndResumido", "estendresumido", "Endereço resumido").Tamanho(40).Colunas(3),
              Campo("DBEditEstEndDeposito", "estenddeposito", "Depósito").Marca("numerico"),
              Campo("DBEditEstEndRua", "estendrua", "Rua").Marca("numerico"),
              Campo("DBEditEstEndPredio", "estendpredio", "Prédio").Marca("numerico"),
              Campo("DBEditEstEndApto", "estendapto", "Apto").Marca("numerico"),
              Campo("DBEditEstEndNivel", "estendnivel", "Nível").Marca("numerico"),
            Fim(), Linha()};
}

std::vector<TItem> TipoProduto()
{
    return {Opcoes("DBRadioGroupTipo", "protipo", "Tipo").Fonte("pro").Colunas(3)
                .Itens({"Produto", "Cesta Básica", "Kit"}, {"PR", "CB", "KT"}),
            Opcoes("DBRadioGroupUVENF", "prouvenf", "Embalagem utilizada na impressão do DANFE").Fonte("pro").Colunas(3)
                .Itens({"Venda", "Principal"}, {"V", "P"}),
            Linha()};
}

std::vector<TItem> CreditosUltimaEntrada()
{
    using F = TFormProdutoBase;
    return {Grupo("GroupBoxCredPisCofins", "Créd PIS/COFINS").Colunas(4),
              Campo("DBEditEstPercCredPisCofins", "estperccredpiscofinsultentr", "%").SomenteLeitura(),
              Campo("DBEditEstVlCredPisCofins", "estvlcredpiscofinsultentr", "Valor").SomenteLeitura(),
            Fim(),
            Grupo("GroupBoxCredICMS", "Créd ICMS").Colunas(4),
              Campo("DBEditEstPercCredICMS", "estperccredicmsultentr", "%").SomenteLeitura()
                  .Em(&F::DBEditEstPercCredICMS),
              Campo("DBEditEstVlCredICMS", "estvlcredicmsultentr", "Valor").SomenteLeitura()
                  .Em(&F::DBEditEstVlCredICMS),
            Fim(), Linha()};
}

std::vector<TItem> CustoRealUltimaEntrada()
{
    return {Grupo("GroupBoxCustoReal", "Custo Real").Colunas(4),
              Campo("DBEditCustoRealEntrada", "custorealCalculado", "Entrada").SomenteLeitura(),
              Campo("DBEditEstCustoReal", "estcustoreal", "Atual").SomenteLeitura(),
            Fim()};
}

} // namespace tavoren

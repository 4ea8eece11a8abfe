#include "UnFormProduto.h"

#include "CatalogoLookups.h"
#include "CompCtrl.h"
#include "ControlesDados.h"
#include "EventosConsulta.h"
#include "EventosFormulario.h"
#include "EventosMensagem.h"
#include "EventosPermissao.h"
#include "EventosPesquisa.h"
#include "Sessao.h"
#include "UnCriadorLookUpDepartamentalizacao.h"
#include "UnExcecaoDataSet.h"
#include "UnCodigoBuscaProduto.h"
#include "UnFrameConsultaProduto.h"
#include "UnImagemProduto.h"
#include "VerificacoesDataSet.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace tavoren {

namespace {

// The fields of the supplier's five cost rules' kinds, in the order of the selectors.
const char* const kTiposCusto[5] = {"fpefretetipovalor", "fpeipitipovalor", "fpesttipovalor",
                                    "fpeoutrasdesptipovalor", "fpeoutrasdespforntipovalor"};

const char* const kTributacao =
    "select regtribcod, regtribdes, r.uforig as tribuforig, r.ufdest as tribufdest, gtcfopcod, gtcod as tribgtcod, "
    "       gtdes, gtaliqicms "
    "from (select tribproregtribcod as regime, tribprouforig as uforig, tribproufdest as ufdest, tribprogtcod as grupo "
    "      from tribpro where tribproprocod = :0 "
    "      union all "
    "      select tribregtribcod, tribuforig, tribufdest, tribgtcod from trib join pro on tribncm = proncm "
    "      where procod = :1 and not exists (select 1 from tribpro where tribproprocod = procod "
    "            and tribproregtribcod = tribregtribcod and tribprouforig = tribuforig "
    "            and tribproufdest = tribufdest)) as r "
    "     join regtrib on regtribcod = r.regime join gt on gtcod = r.grupo "
    "order by regtribcod, tribuforig, tribufdest";

const char* const kLotes =
    "select lotecod,lotedes,lotepartida,lotedtfab,lotedtvenc,estloteqtde from lote left join estlote on "
    "estlotelotecod = lotecod and estloteprocod = loteprocod and estloteempparcod = :0 where loteprocod = :1";

const char* const kItensCesta = "select cbicbprocod, cbiitemprocod, prodes, cbiqtde from cbi join pro on "
                                "cbiitemprocod=procod where cbicbprocod=:0";

// The names beside the party codes the page shows without a lookup of their own: edit, source, code field.
const char* const kNomes[4][3] = {{"EditForUltEntrDes", "est", "estforparcodultentr"},
                                  {"EditForUltCompraDes", "est", "estforparcodultcompra"},
                                  {"EditCadUsuDes", "pro", "procadusuparcod"},
                                  {"EditAltUsuDes", "pro", "proaltusuparcod"}};

const char* const kNiveis[4][3] = {{"DBEditDepp", "EditDeppDes", "sbDepp"},
                                   {"DBEditSecp", "EditSecpDes", "sbSecp"},
                                   {"DBEditCat", "EditCatDes", "sbCat"},
                                   {"DBEditSCat", "EditSCatDes", "sbSCat"}};

} // namespace

TFormProduto::TFormProduto(QWidget* parent)
    : TFormCRUD(parent), DM(new TDMProduto(this)), Servico(std::make_unique<TServicoCRUDProduto>(*DM)),
      QTribE(kTributacao), DsTribE(&QTribE, false), QLote(kLotes), QueryItens(kItensCesta)
{
    QTribE.Name = QStringLiteral("QTribE");
    QLote.Name = QStringLiteral("QLote");
    QueryItens.Name = QStringLiteral("QueryItens");
    Componentes.Construir(AreaCliente(), DeclaracaoFormProduto(),
                          {{"pro", &DM->DsPro}, {"est", &DM->DsEst}, {"uve", &DM->DsUVE}, {"fpe", &DM->DsFPE},
                           {"tribe", &DsTribE}});
    bbProcod = Componentes.Controle<QAbstractButton>(QStringLiteral("bbProcod"));
    for (QWidget* w : Componentes.Marcados(QStringLiteral("numerico")))
        TCompCtrl::Create(w)->FiltrarNumerico();
    // Only digits and ',' in the quick search, whatever the screen's filter.
    TCompCtrl::Create(EditBuscaRapida)->FiltrarNumerico();
    ContextoAjuda = 44;
    LigarBarraCadastro(this);
    tbCopiar->setText(QStringLiteral("&Duplicar"));
    tbCopiar->show();
    connect(tbCopiar, &QToolButton::clicked, this, &TFormProduto::tbCopiarClick);
    tbAtualizar = AdicionarBotao(QStringLiteral("tbAtualizar"), {QStringLiteral("Atualizar")});
    connect(tbAtualizar, &QToolButton::clicked, this, &TFormProduto::tbAtualizarClick);

    TCriadorLookUpDepartamentalizacao::TNivel niveis[4];
    for (int i = 0; i < 4; ++i)
        niveis[i] = {Componentes.Controle<QLineEdit>(QString::fromLatin1(kNiveis[i][0])),
                     Componentes.Controle<QLineEdit>(QString::fromLatin1(kNiveis[i][1])),
                     Componentes.Controle<QAbstractButton>(QString::fromLatin1(kNiveis[i][2]))};
    m_hierarquia = new TCriadorLookUpDepartamentalizacao(niveis[0], niveis[1], niveis[2], niveis[3]);

    DBTextProArqFoto->setCursor(Qt::PointingHandCursor);
    DBTextProArqFoto->installEventFilter(this);
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet& d) { AoMudarDeRegistro(d); };
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela e) { AoMudarDeEstado(e); };
    Inicializar();
    AoMudarDeEstado(estadoAtual());
}

TFormProduto::~TFormProduto() = default;

QList<QComboBox*> TFormProduto::SeletoresCusto() const
{
    return {cbFPEFreteTipo, cbFPEIPITipo, cbFPESTTipo, cbFPEOutrasDespTipo, cbFPEOutrasDespFornTipo};
}

bool TFormProduto::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBTextProArqFoto && e->type() == QEvent::MouseButtonRelease) {
        DBTextProArqFotoClick();
        return true;
    }
    return TFormCRUD::eventFilter(o, e);
}

// ---- record and state ---------------------------------------------------------------------------------------------

void TFormProduto::AoMudarDeRegistro(TDataSet& DataSet)
{
    const int codigo = DataSet.IsEmpty() ? 0 : DataSet[u"procod"].AsInteger();
    Componentes.PreencherDescricoes();
    for (int i = 0; i < 4; ++i) {
        auto* edit = Componentes.Controle<QLineEdit>(QString::fromLatin1(kNiveis[i][0]));
        auto* descricao = Componentes.Controle<QLineEdit>(QString::fromLatin1(kNiveis[i][1]));
        QString sql;
        m_hierarquia->ObterSQL(edit, 1, sql);
        PreencherDescricoesCodigo(edit->text(), {descricao}, sql);
    }
    // The supplier's kinds: "P" a percentage, any other code a value.
    const bool comFornecedor = DM->QFPE.Active() && !DM->QFPE.IsEmpty();
    for (int i = 0; i < 5; ++i)
        SeletoresCusto()[i]->setCurrentIndex(
            comFornecedor && DM->QFPE[QString::fromLatin1(kTiposCusto[i])].AsString() != QLatin1String("P") ? 1 : 0);
    DBTextProArqFoto->setText(DataSet.IsEmpty() ? QString() : DataSet[u"proarqfoto"].AsString());
    FrameConsultaProduto1->DefinirProduto(codigo);
    QLote.Open(QVariantList{ObterCodigoEmpresa(), codigo});
    QueryItens.Open(codigo);
    QTribE.Open(QVariantList{codigo, codigo});
    const bool comEstoque = DM->QEst.Active() && !DM->QEst.IsEmpty();
    for (const auto& [nome, fonte, campo] : kNomes) {
        TQuery& d = fonte[0] == 'e' ? DM->QEst : DM->QPro;
        const QVariant parceiro = d.Active() && !d.IsEmpty() ? d[QString::fromLatin1(campo)].Value() : QVariant();
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))
            ->setText(parceiro.isNull() ? QString() : Lookups::Parceiro.Descricao(parceiro));
    }
    const bool creditaICMS = comEstoque && DM->QEst[u"estaprovcredicms"].AsString() == QLatin1String("S");
    DBEditEstPercCredICMS->setEnabled(creditaICMS);
    DBEditEstVlCredICMS->setEnabled(creditaICMS);
}

void TFormProduto::AoMudarDeEstado(TEstadoTela Estado)
{
    const bool editando = Estado != TEstadoTela::tetConsulta;
    const bool inserindo = Estado == TEstadoTela::tetInsercao;
    DBEditProcod->setVisible(inserindo);
    if (auto* rotulo = Componentes.Controle<QWidget>(QStringLiteral("Label_DBEditProcod")))
        rotulo->setVisible(inserindo);
    bbProcod->setVisible(inserindo);
    PanelCodigo->setVisible(!inserindo);
    const bool comProduto = DM->CodigoProduto() > 0;
    tbAtualizar->setEnabled(!editando && comProduto);
    tbCopiar->setEnabled(!editando && comProduto);
    Componentes.Habilitar(QStringLiteral("edicao"), editando);
    if (inserindo)
        m_codigoValidado.clear();
}

// ---- toolbar ------------------------------------------------------------------------------------------------------

void TFormProduto::tbNovoClick()
{
    Servico->Novo();
    PageControl1->setCurrentIndex(0);
    DBEditProdes->setFocus();
}

void TFormProduto::tbAlterarClick()
{
    Servico->Alterar();
    DBEditProdes->setFocus();
}

void TFormProduto::tbGravarClick()
{
    try {
        Componentes.ValidarCodigoExistente(focusWidget());
        // The main supplier's kinds from the selectors; the rows are the main ones.
        if (DM->QFPE.IsEditing()) {
            for (int i = 0; i < 5; ++i)
                DM->QFPE[QString::fromLatin1(kTiposCusto[i])].SetAsString(
                    SeletoresCusto()[i]->currentIndex() == 0 ? QStringLiteral("P") : QStringLiteral("V"));
            DM->QFPE[u"fpetipo"].SetAsString(QStringLiteral("P"));
            DM->QFPE.Post();
        }
        if (DM->QUVE.Active() && !DM->QUVE.IsEmpty()) {
            if (!DM->QUVE.IsEditing())
                DM->QUVE.Edit();
            DM->QUVE[u"uvetipo"].SetAsString(QStringLiteral("P"));
            DM->QUVE.Post();
        }
        Servico->Gravar();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormProduto::tbExcluirClick()
{
    if (DM->QPro.IsEmpty())
        return;
    ExcluirComConfirmacao(DM->DsPro, DM->QPro[u"prodes"].AsString(), QStringLiteral("o Produto"));
}

void TFormProduto::tbBuscarClick()
{
    Servico->Buscar();
}

void TFormProduto::tbAtualizarClick()
{
    const int codigo = DM->CodigoProduto();
    DM->QPro.Open(codigo);
}

void TFormProduto::tbListagemClick()
{
    MostrarListagemImpressao(&DM->DsPro, QStringLiteral("Produtos"),
                             QStringLiteral("select procod,cast(prodes as varchar(50)) as Descrição,marcasdes as "
                                            "SubSegmento from pro join marcas on promarcascod=marcascod "
                                            "order by Descrição"));
}

void TFormProduto::tbCopiarClick()
{
    if (Editando() || DM->CodigoProduto() <= 0)
        return;
    try {
        Duplicar();
    } catch (const TExcecaoDataSet& e) {
        MostrarExcecaoDataSet(e, PageControl1);
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormProduto::Duplicar()
{
    const int origem = DM->CodigoProduto();
    const QVariant familia = DM->QPro[u"profamcod"].Value();
    TServicoDuplicarProduto duplicar(*DM);
    const auto embalagem =
        CriarQueryAberta(QStringLiteral("select * from uve where uveprocod = :0 and uvetipo = 'P'"), origem);
    // The descriptions beside the codes stay as they are: the copy has the same codes.
    QList<QWidget*> descricoes;
    for (const char* nome : {"EditDeppDes", "EditSecpDes", "EditCatDes", "EditSCatDes", "EditMarcaDes", "EditAppDes",
                             "EditCEDes"})
        descricoes << Componentes.Controle<QWidget>(QString::fromLatin1(nome));
    CopiarRegistro(DM->DsPro, descricoes, QStringLiteral("select * from pro where procod = :0"), origem,
                   TMarcaCopia{2, false, 0});
    DM->QPro[u"prodes"].SetAsString(DM->QPro[u"prodes"].AsString() + QStringLiteral(" - COPIA"));
    DM->QPro[u"profamcod"].SetValue(familia);
    const QDateTime agora = ObterDataHoraServidor();
    for (const char* campo : {"procadhorario", "proalthorario"})
        DM->QPro[QString::fromLatin1(campo)].SetAsDateTime(agora);
    for (const char* campo : {"procadusuparcod", "proaltusuparcod"})
        DM->QPro[QString::fromLatin1(campo)].SetValue(Sessao().Usuario);
    duplicar.Duplicar();
    // The main packaging too, without its code and barcode (both belong to the source).
    TQuery& uve = DM->QUVE;
    if (!uve.Active())
        DM->ReabrirDetalhe(uve);
    for (embalagem->First(); !embalagem->Eof(); embalagem->Next()) {
        uve.Append();
        for (int i = 0; i < embalagem->FieldCount(); ++i) {
            const QString& nome = embalagem->Fields(i).FieldName();
            TField* campo = uve.FindField(nome);
            if (campo && !campo->Calculated() && nome != u"uvecod" && nome != u"uvecodbar")
                campo->SetValue(embalagem->Fields(i).Value());
        }
        uve[u"uveprocod"].SetAsInteger(0);
        uve.Post();
    }
    DBEditProdes->setFocus();
}

// ---- the product code ---------------------------------------------------------------------------------------------

void TFormProduto::bbProcodClick()
{
    m_codigoValidado = EscolherCodigoLivre(DBEditProcod);
}

void TFormProduto::DBEditProcodExit()
{
    if (Editando())
        ConferirCodigoDigitado(DBEditProcod, m_codigoValidado);
}

// ---- quick search -------------------------------------------------------------------------------------------------

void TFormProduto::EditBuscaRapidaEnter()
{
    EditBuscaRapida->clear();
}

void TFormProduto::EditBuscaRapidaExit()
{
    AnotarBuscaRapida(EditBuscaRapida);
}

void TFormProduto::BuscaRapida()
{
    if (EditBuscaRapida->text().isEmpty()) {
        DBEditProdes->setFocus();
        return;
    }
    const int codigo = ProdutoDaBuscaRapida(EditBuscaRapida);
    if (codigo <= 0)
        return;
    if (Editando())
        Controle()->Cancelar();
    DM->QPro.Open(codigo);
    DM->FiltrarEmbalagensPrincipais();
    DM->FiltrarFornecedoresPrincipais();
    DBEditProdes->setFocus();
}

// ---- picture ------------------------------------------------------------------------------------------------------

void TFormProduto::DBTextProArqFotoClick()
{
    if (DM->QPro.IsEmpty())
        return;
    const QString caminho = DM->QPro[u"proarqfoto"].AsString();
    if (!Editando()) {
        auto* janela = new TFormExibirImagem(this);
        try {
            janela->CarregarImagem(caminho);
            janela->ShowModal();
        } catch (const std::exception& e) {
            MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
        }
        delete janela;
        return;
    }
    auto* janela = new TFormSelecionarImagem(this);
    janela->CarregarImagem(caminho);
    janela->ShowModal();
    if (janela->Ok()) {
        DM->QPro[u"proarqfoto"].SetAsString(janela->Caminho());
        DBTextProArqFoto->setText(janela->Caminho());
    }
    delete janela;
}

// ---- keys ---------------------------------------------------------------------------------------------------------

void TFormProduto::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F3) {
        EditBuscaRapida->setFocus();
        Key = 0;
        return;
    }
    if (Key == Qt::Key_F4) {
        DBTextProArqFotoClick();
        Key = 0;
        return;
    }
    TFormCRUD::FormKeyDown(Key, Shift);
}

void TFormProduto::FormKeyPress(QChar& Key)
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

} // namespace tavoren

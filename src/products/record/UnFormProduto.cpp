/*
 * Drives the retail product screen on top of TFormProdutoBase: the rows live in the queries of DM,
 * and new, alter and search go through Servico. The cost kind selectors and the picture label are
 * not bound to fields, so AoMudarDeRegistro copies the row into them, and the save writes the
 * selectors back before it posts the supplier. The page works with the main packaging and the main
 * supplier, so saving marks both rows as type P and duplicating copies only packagings of that
 * type.
 */
#include "UnFormProduto.h"

#include "UnCodigoBuscaProduto.h"
#include "framework/search/UnCriadorLookUpDepartamentalizacao.h"
#include "UnFrameConsultaProduto.h"
#include "UnImagemProduto.h"
#include "framework/crud/EventosPermissao.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/EventosPesquisa.h"
#include "framework/widgets/CompCtrl.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/VerificacoesDataSet.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

namespace tavoren {

namespace {

// The fields of the supplier's five cost rules' kinds, in the order of the selectors.
const char* const kTiposCusto[5] = {"fpefretetipovalor", "fpeipitipovalor", "fpesttipovalor",
                                    "fpeoutrasdesptipovalor", "fpeoutrasdespforntipovalor"};

// Both parameters are the product's code. The first half takes the product's own rules, the second
// the rules of its NCM, but only for a regime, origin and destination that the product has no rule
// for. With an own rule for SP to RJ and NCM rules for SP to RJ and SP to SP under the same
// regime, the result is the own rule for RJ and the NCM's for SP.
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

// :0 is the company and :1 the product. The company test belongs in the join: a lot without stock
// there is still listed, with a null quantity, while in the where clause the test would drop it.
const char* const kLotes =
    "select lotecod,lotedes,lotepartida,lotedtfab,lotedtvenc,estloteqtde from lote left join estlote on "
    "estlotelotecod = lotecod and estloteprocod = loteprocod and estloteempparcod = :0 where loteprocod = :1";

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

TFormProduto::TFormProduto(QWidget* parent) : TFormProdutoBase(parent, kTributacao, kLotes)
{
    // Must come first: the lines below look up or use widgets that this call creates.
    Componentes.Construir(AreaCliente(), DeclaracaoFormProduto(),
                          {{"pro", &DM->DsPro}, {"est", &DM->DsEst}, {"uve", &DM->DsUVE}, {"fpe", &DM->DsFPE},
                           {"tribe", &DsTribE}});
    bbProcod = Componentes.Controle<QAbstractButton>(QStringLiteral("bbProcod"));
    LigarBarraCadastro(this);
    MontarProduto(kNiveis);
    DBTextProArqFoto->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter catches the mouse release on it.
    DBTextProArqFoto->installEventFilter(this);
    IniciarProduto();
}

TFormProduto::~TFormProduto() = default;

// The order must match kTiposCusto, because loading and saving pair the two lists by index; a swap
// would store the freight kind in the IPI column, for example.
QList<QComboBox*> TFormProduto::SeletoresCusto() const
{
    return {cbFPEFreteTipo, cbFPEIPITipo, cbFPESTTipo, cbFPEOutrasDespTipo, cbFPEOutrasDespFornTipo};
}

bool TFormProduto::eventFilter(QObject* o, QEvent* e)
{
    // The release of any mouse button counts as a click and goes no further; other events go on to
    // the base class.
    if (o == DBTextProArqFoto && e->type() == QEvent::MouseButtonRelease) {
        DBTextProArqFotoClick();
        return true;
    }
    return TFormProdutoBase::eventFilter(o, e);
}

// ---- record and state ---------------------------------------------------------------------------------------------

void TFormProduto::AoMudarDeRegistro(TDataSet& DataSet)
{
    TFormProdutoBase::AoMudarDeRegistro(DataSet);
    // The supplier's kinds: "P" a percentage, any other code a value.
    const bool comFornecedor = DM->QFPE.Active() && !DM->QFPE.IsEmpty();
    // Index 0 is a percentage and 1 a value: "P" gives 0, while "V" or an empty code gives 1.
    // Without a supplier row the selectors go back to 0, so nothing stays from the previous
    // product.
    for (int i = 0; i < 5; ++i)
        SeletoresCusto()[i]->setCurrentIndex(
            comFornecedor && DM->QFPE[QString::fromLatin1(kTiposCusto[i])].AsString() != QLatin1String("P") ? 1 : 0);
    DBTextProArqFoto->setText(DataSet.IsEmpty() ? QString() : DataSet[u"proarqfoto"].AsString());
    for (const auto& [nome, fonte, campo] : kNomes) {
        // Only the first letter of the source name is tested: "est" picks the stock row and "pro"
        // the product.
        TQuery& d = fonte[0] == 'e' ? DM->QEst : DM->QPro;
        const QVariant parceiro = d.Active() && !d.IsEmpty() ? d[QString::fromLatin1(campo)].Value() : QVariant();
        Componentes.Controle<QLineEdit>(QString::fromLatin1(nome))
            ->setText(parceiro.isNull() ? QString() : Lookups::Parceiro.Descricao(parceiro));
    }
}

void TFormProduto::AoMudarDeEstado(TEstadoTela Estado)
{
    TFormProdutoBase::AoMudarDeEstado(Estado);
    // Refreshing needs a product here.
    tbAtualizar->setEnabled(Estado == TEstadoTela::tetConsulta && DM->CodigoProduto() > 0);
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
    GravarProduto([this] {
        // The main supplier's kinds from the selectors; the rows are the main ones.
        if (DM->QFPE.IsEditing()) {
            // Without an edit open on the supplier its fields are not touched. Otherwise the two
            // indexes are written back as the codes that AoMudarDeRegistro reads.
            for (int i = 0; i < 5; ++i)
                DM->QFPE[QString::fromLatin1(kTiposCusto[i])].SetAsString(
                    SeletoresCusto()[i]->currentIndex() == 0 ? QStringLiteral("P") : QStringLiteral("V"));
            DM->QFPE[u"fpetipo"].SetAsString(QStringLiteral("P"));
            DM->QFPE.Post();
        }
        if (DM->QUVE.Active() && !DM->QUVE.IsEmpty()) {
            // Unlike the supplier, the packaging is put in edit even when nothing in it changed,
            // so it is marked as main and its BeforePost checks run on each save.
            if (!DM->QUVE.IsEditing())
                DM->QUVE.Edit();
            DM->QUVE[u"uvetipo"].SetAsString(QStringLiteral("P"));
            DM->QUVE.Post();
        }
    });
}

void TFormProduto::tbBuscarClick()
{
    Servico->Buscar();
}

void TFormProduto::tbCopiarClick()
{
    // Ignored while editing, and when there is no product with a code to copy from.
    if (Editando() || DM->CodigoProduto() <= 0)
        return;
    ExecutarMostrandoFalha([this] { Duplicar(); });
}

void TFormProduto::Duplicar()
{
    // The source's code and packaging are read before DuplicarProduto, since afterwards the
    // current record is the copy. The packaging comes through a query of its own, which the change
    // of record does not disturb.
    const int origem = DM->CodigoProduto();
    const auto embalagem =
        CriarQueryAberta(QStringLiteral("select * from uve where uveprocod = :0 and uvetipo = 'P'"), origem);
    // The descriptions beside the codes stay as they are: the copy has the same codes.
    DuplicarProduto({QStringLiteral("EditDeppDes"), QStringLiteral("EditSecpDes"), QStringLiteral("EditCatDes"),
                     QStringLiteral("EditSCatDes"), QStringLiteral("EditMarcaDes"), QStringLiteral("EditAppDes"),
                     QStringLiteral("EditCEDes")},
                    [this] { DM->QPro[u"prodes"].SetAsString(DM->QPro[u"prodes"].AsString() + QStringLiteral(" - COPIA")); });
    // The main packaging too, without its code and barcode (both belong to the source).
    TQuery& uve = DM->QUVE;
    if (!uve.Active())
        DM->ReabrirDetalhe(uve);
    for (embalagem->First(); !embalagem->Eof(); embalagem->Next()) {
        uve.Append();
        for (int i = 0; i < embalagem->FieldCount(); ++i) {
            const QString& nome = embalagem->Fields(i).FieldName();
            // Columns are matched by name, so one that the packaging query lacks is skipped.
            // Calculated fields are skipped too, as they are worked out and not stored.
            TField* campo = uve.FindField(nome);
            if (campo && !campo->Calculated() && nome != u"uvecod" && nome != u"uvecodbar")
                campo->SetValue(embalagem->Fields(i).Value());
        }
        // The loop above also copied the source's product code. With source 120 the new row would
        // belong to product 120; 0 marks it as belonging to a product not numbered yet.
        uve[u"uveprocod"].SetAsInteger(0);
        uve.Post();
    }
    DBEditProdes->setFocus();
}

void TFormProduto::AposBuscaRapida()
{
    // Narrows both lists to the main rows again, because the page has room for one packaging and
    // one supplier.
    DM->FiltrarEmbalagensPrincipais();
    DM->FiltrarFornecedoresPrincipais();
}

// ---- picture ------------------------------------------------------------------------------------------------------

void TFormProduto::DBTextProArqFotoClick()
{
    if (DM->QPro.IsEmpty())
        return;
    const QString caminho = DM->QPro[u"proarqfoto"].AsString();
    if (!Editando()) {
        auto* janela = new TFormExibirImagem(this);
        // A picture that cannot be loaded ends in a message, and the window is still deleted after
        // the handler.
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
    // Closing the window without confirming leaves the field as it was. The label is set together
    // with the field because it is otherwise filled only when the record changes.
    if (janela->Ok()) {
        DM->QPro[u"proarqfoto"].SetAsString(janela->Caminho());
        DBTextProArqFoto->setText(janela->Caminho());
    }
    delete janela;
}

// ---- keys ---------------------------------------------------------------------------------------------------------

void TFormProduto::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    // F4 does the same as a click on the picture label. Zeroing the key marks it as handled, and
    // the return keeps the base class from acting on it.
    if (Key == Qt::Key_F4) {
        DBTextProArqFotoClick();
        Key = 0;
        return;
    }
    TFormProdutoBase::FormKeyDown(Key, Shift);
}

} // namespace tavoren

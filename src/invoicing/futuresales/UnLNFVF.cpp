/*
 * Fills the future-sale chooser for one of its modes and answers what the user picked. FormShow
 * sets title, load box and delivery choice from Modo, then calls ListarNotas, which joins the SQL
 * text piece by piece and binds the company and, if typed, the load. The item query lists an
 * invoice's products with the quantity left after returns. The caller sets Modo and the filters
 * before showing the form, and reads QueryNF and TipoEntrega once it closes.
 */
#include "UnLNFVF.h"

#include "framework/data/CaminhoMenu.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/UnCriadorLookup.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/UnGridCustomizado.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>

namespace tavoren {

namespace {

// The items of invoice :0, with what returns not cancelled took back of each product and packaging.
const char* const kItens =
    "select nfinfnum, nfinfserie, nfinfempparcod, nfinfparcod, nfiprocod, proref, prodes, nfiuvedes, nficstcod, "
    "nficfopcod, nfiqtde as qtde, nfiqtde - coalesce((select sum(d.nfiqtde) from nf n join nfi d on d.nfinfcod = "
    "n.nfcod where n.nfdevolnfcod = nfi.nfinfcod and n.nfsta <> 'EX' and d.nfiprocod = nfi.nfiprocod and "
    "d.nfiuvecod = nfi.nfiuvecod), 0) as qtde_disp_devol, nfivl as valor "
    "from pro join nfi on nfinfcod = :0 and nfiprocod = procod "
    "join marcas on marcascod = promarcascod "
    "join uve on uvecod = nfiuvecod and uveprocod = procod "
    "order by proref, nfiprocod";

} // namespace

TFormLNFVF::TFormLNFVF(QWidget* parent) : TFormBaseListaNotas(parent, u'L', 40, QString::fromLatin1(kItens), 1)
{
    Componentes.Construir(AreaCliente(), DeclaracaoFormLNFVF(), {{"nf", &DsNF}, {"itens", &DsNFItens}});
    Preparar(&TFormLNFVF::EditCarData);
}

TFormLNFVF::~TFormLNFVF() = default;

// Answers -1 when the choice was not asked, whatever button is checked. The mode test matters
// after the dialog closes: its widgets are hidden then, so isVisible() alone would lose the choice
// that TFormVendFut reads at that point.
int TFormLNFVF::TipoEntrega() const
{
    return RGDev->isVisible() || Modo == u'N' ? Escolha() : -1;
}

void TFormLNFVF::FormShow()
{
    TFormBase::FormShow();
    if (Modo == u'L') {
        setWindowTitle(QStringLiteral("Listando Notas de Venda Futura"));
        GroupBoxCar->setVisible(true);
        RGDev->setVisible(false);
        LimparEscolha();
        EditCarCod->setFocus();
    } else if (Modo == u'N') {
        setWindowTitle(QStringLiteral("Lançamento de Venda Futura"));
        GroupBoxCar->setVisible(true);
        RGDev->setVisible(true);
        // RGDev_1 is choice 1, "Parcial", so a new delivery starts as a partial one unless the
        // user changes it.
        RGDev->findChild<QRadioButton*>(QStringLiteral("RGDev_1"))->setChecked(true);
        EditCarCod->setFocus();
    } else {
        // Any other mode hides both groups, yet ListarNotas still runs and lists deliveries as
        // mode 'L' does; only the notice about an empty list is left out.
        setWindowTitle(QStringLiteral("Lançamento de Venda Futura [v20.07.20.01]"));
        GroupBoxCar->setVisible(false);
        RGDev->setVisible(false);
    }
    ListarNotas();
    // An empty list says which invoices it holds and where an operation is made one of future sale.
    if (QueryNF.Active() && QueryNF.IsEmpty() && (Modo == u'N' || Modo == u'L'))
        MostrarMensagem(Modo == u'N'
                            ? QStringLiteral("Nenhuma venda futura a entregar. A lista traz as notas de saída de "
                                             "emissão própria da empresa, não canceladas, com NF-e, de operações de "
                                             "venda (tipos VE, VV e VI) que estavam marcadas \"Entrega Futura\" quando "
                                             "a nota foi faturada (%1).")
                                  .arg(OndeInformar(QStringLiteral("formopnf"), QStringLiteral("aba \"Configurações\"")))
                            : QStringLiteral("Nenhuma entrega de venda futura da empresa: as entregas são as notas de "
                                             "operações do tipo SR marcadas \"Entrega Futura\" (%1).")
                                  .arg(OndeInformar(QStringLiteral("formopnf"), QStringLiteral("aba \"Configurações\""))),
                        tmInformacao);
}

void TFormLNFVF::ListarNotas()
{
    QueryNFItens.Close();
    QueryNF.Close();
    QStringList sql{QStringLiteral("select distinct nfcod,nfnum,nfserie,nfempparcod,nfparcod,nfdtemi,nfvl,"),
                    QStringLiteral("nfcadhorario,nfdevolnum,nfdevolserie,nftipoemissao,nfdevolnfcod"),
                    QStringLiteral(",nfvendfutnum,nfvendfutserie,nfvendfutnfcod"),
                    QStringLiteral("from nf"),
                    QStringLiteral("join opnf on opnfcod = nfopnfcod and"),
                    QStringLiteral("(nfsta<>'EX')     and"),
                    // Whether it was a future sale is the invoice's own mark, taken from its operation when written.
                    QStringLiteral("nfentregafutura = 'S' and"),
                    QStringLiteral("nfempparcod = :0"),
                    SomenteEmissaoPropria ? QStringLiteral(" and nftipoemissao = 'P' ") : QString(),
                    FiltroExtra};
    // Values go in the order of their placeholders: the company is :0, and the load is added as :1
    // only together with its condition, so text and values keep the same count. FiltroExtra
    // already stands in the where clause here and must continue it.
    QVariantList valores{Sessao().Empresa};
    const QString carga = EditCarCod->text().trimmed();
    bool ok = false;
    const int codigoCarga = carga.toInt(&ok);
    if (!carga.isEmpty()) {
        // A load code that is no number names no load.
        sql << QStringLiteral(" and nfcarcod=:1");
        // Typing "12a" fails the conversion and binds -1, so the user sees an empty list instead
        // of one that silently ignores the load.
        valores << (ok ? codigoCarga : -1);
    } else {
        sql << QString();
    }
    // FiltroNFe is used in this branch only and lands inside the where clause, before the order
    // by, so its text has to continue the conditions.
    if (Modo == u'N')
        sql << QStringLiteral("and opnftopnfcod in ('VE','VV','VI')") << QStringLiteral("and opnfnat = 'S' ")
            << FiltroNFe;
    else
        sql << QStringLiteral("and opnftopnfcod in ('SR')") << QStringLiteral("and opnfnat = 'S' ");
    // Both sort columns must stay in the select list, because a select distinct may only be
    // ordered by columns it returns.
    sql << QStringLiteral("order by nfcadhorario desc, nfnum desc");
    QueryNF.SetSQL(sql.join(u'\n'));
    QueryNF.SetParams(valores);
    AbrirDataSet(QueryNF);
    QueryNFAfterScroll();
}

void TFormLNFVF::DBGridNFTitleClick(int Coluna)
{
    if (Coluna < 0 || Coluna >= DBGridNF->ColumnCount())
        return;
    TColumn* c = DBGridNF->Columns(Coluna);
    TField* f = c->Field();
    // Only columns backed by a field of the query can be searched; calculated and lookup fields
    // are ignored, as is a title outside the grid's range.
    if (!f || f->FieldKind() != TFieldKind::fkData)
        return;
    TGridCustomizado grade(DBGridNF);
    grade.TituloBusca = QStringLiteral("Busca de Notas");
    grade.MensagemNaoEncontrado = QStringLiteral("Nota não encontrada.");
    grade.BuscarRegistroColuna(f, c->TitleCaption());
}

} // namespace tavoren

// The retail order's prints from its toolbar: the order as the report project "PV.RAV" or as text for a matrix
// printer (or the desktop file), and the fiscal printer's Z reduction, X reading and CAT-52 file.

#include "UnPVvarejo.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/routines/EventosImpressoraFiscal.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/FormAguarde.h"
#include "framework/widgets/UnBase.h"
#include "reports/UnDMImpressao.h"
#include "reports/ImpressaoPedidoTexto.h"

#include <QApplication>

#include <memory>

namespace tavoren {

namespace {

// The order's header with its names, for the prints.
const char* const kCabecalho =
    "select pvempparcod, pvcod, pvdlanc, cast(vend.pardes as varchar(80)) as vendedor, cast(tcdes as varchar(40)) as "
    "tcdes, cast(opnfdes as varchar(40)) as opnfdes, cast(cli.pardes as varchar(80)) as cliente, "
    "cast(cli.parfan as varchar(80)) as parfan, cast(cli.parcnpjcpf as varchar(18)) as parcnpjcpf, cli.parierg, "
    "cli.parcod, cast(cli.par_inscr_produtor as varchar(50)) as par_inscr_produtor, pvvt, "
    "(select ppdes from pp where ppcod = pvppcod) as ppdes "
    "from pv join tc on pvtccod = tccod join par cli on cli.parcod = pvcliparcod "
    "join par vend on vend.parcod = pvparcod join opnf on opnfcod = pvopnfcod "
    "where pvcod = :0 and pvempparcod = :1";

// The order code is bound first and the company second, as in the header query, so both take the
// same parameter list. Lines sharing a pviseq fall back to product code order.
const char* const kItens = "select * from pvi where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq, pviprocod";

} // namespace

QString TFormPVvarejo::sqlItensImpressao() const
{
    return QString::fromLatin1(kItens);
}

QString TFormPVvarejo::cidadeData() const { return CidadeDataPedido(Sessao().Empresa); }

// Checks that there is an order, asks for the kind of printer, then sends the order to the report
// or to ImprimirPedidoTexto. A cancelled choice ends quietly and an EAbort is swallowed, while
// other standard exceptions go to the application's handler.
void TFormPVvarejo::tbImprimirClick()
{
    const int pedido = CodigoPedido();
    TQuery cabecalho(QString::fromLatin1(kCabecalho));
    cabecalho.Open(QVariantList{pedido, Sessao().Empresa});
    // The header comes from inner joins, so an order whose client, seller, charge type or
    // operation has no row yields nothing and gets this message too.
    if (pedido <= 0 || cabecalho.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    tbImprimir->setEnabled(false);
    // Given back however the print ends, a refused or failed one too.
    const std::shared_ptr<void> devolver(nullptr, [this](void*) { tbImprimir->setEnabled(true); });
    // Emptied first so that a choice left from an earlier print cannot decide this one.
    m_tipoImpressora.clear();
    if (!EscolherTipoImpressora(*this))
        return;
    QCoreApplication::processEvents();
    try {
        // Whatever is not exactly MATRICIAL goes to the report, an empty value included.
        if (m_tipoImpressora != QLatin1String("MATRICIAL")) {
            TQuery itens(sqlItensImpressao());
            itens.Open(QVariantList{pedido, Sessao().Empresa});
            // Names and values pair up by position: Data takes the city and date, FormaPag the
            // payment plan's description. A new parameter goes at the same place in both lists.
            DMImpressao().ExecutarProjetoRave(QStringLiteral("PV.RAV"), {QStringLiteral("Data"), QStringLiteral("FormaPag")},
                                              {cidadeData(), cabecalho[u"ppdes"].AsString()}, &itens);
            return;
        }
        const QString login =
            AbrirConsultaValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), Sessao().Usuario)
                .toString();
        const QVariant escolha = MostrarEscolhaImpressora(login.toUpper() + QStringLiteral(", prepare a impressora:"));
        // The answer counts when it is a non-empty list, whose first entry becomes the output
        // port; otherwise nothing is printed.
        if (escolha.typeId() != QMetaType::QVariantList || escolha.toList().isEmpty())
            return;
        // Scoped to the try block, so it is destroyed before a handler below shows its message.
        TAguarde aguarde(1);
        ImprimirPedidoTexto(pedido, escolha.toList().first().toString());
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

// Queries header and lines again from the database, so the text shows what is stored and not what
// is being typed on the screen.
void TFormPVvarejo::ImprimirPedidoTexto(int Pedido, const QString& Porta)
{
    TQuery pv(QString::fromLatin1(kCabecalho));
    pv.Open(QVariantList{Pedido, Sessao().Empresa});
    TQuery itens(sqlItensImpressao());
    itens.Open(QVariantList{Pedido, Sessao().Empresa});
    const TCabecalhoPedidoTexto c = CabecalhoPedidoTexto(pv);
    QList<TItemPedidoTexto> linhas;
    // The quantity mask has optional decimals, so 2.5 keeps one and 3 has none, while the line
    // total is given two.
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas << TItemPedidoTexto{itens[u"pviprocod"].AsString(), itens[u"pviprodes"].AsString(),
                                   itens[u"pviuveun"].AsString(),
                                   FormatFloat(mascaraValorUnitario(), itens[u"pvivunit"].AsFloat()),
                                   FormatFloat(QStringLiteral("0.##########"), itens[u"pviqtde"].AsFloat()),
                                   FormatFloat(QStringLiteral("#,##0.00"), itens[u"pvivt"].AsFloat())};
    TImpressaoTexto saida(Porta, QStringLiteral("Pedido.txt"));
    EscreverPedidoTexto(saida, cidadeData(), c, linhas);
    saida.Fechar();
}

// ---- the fiscal printer ---------------------------------------------------------------------------------------------

void TFormPVvarejo::ToolButton2Click()
{
    // An answer other than Yes leaves the printer untouched.
    if (MostrarMensagem(QStringLiteral("A Redução Z impossibilitará novas impressões\rde Cupons Fiscais nas próximas "
                                       "12Horas!\r\rContinuar ?"),
                        tmConfirmacao) != mrYes)
        return;
    MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().ReducaoZ());
}

void TFormPVvarejo::ToolButton6Click()
{
    MostrarRetornoImpressoraFiscal(BibliotecaImpressoraFiscal().LeituraX());
}

void TFormPVvarejo::tbCat52Click()
{
    const QString classe = QStringLiteral("TFormCat52");
    // The screen is looked up by class name, so this code needs no header of it and can tell the
    // user when it is not there.
    if (!TelaConstruida(classe)) {
        MostrarMensagem(MensagemTelaNaoConstruida(QStringLiteral("Salvar Arquivo CAT-52")), tmInformacao);
        return;
    }
    // Owned here and freed once the modal window closes. A widget that is not a TFormBase is freed
    // without being shown.
    std::unique_ptr<QWidget> tela(CriarTelaClasse(classe));
    if (auto* base = qobject_cast<TFormBase*>(tela.get()))
        base->ShowModal();
}

} // namespace tavoren

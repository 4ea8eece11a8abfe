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

const char* const kItens = "select * from pvi where pvipvcod = :0 and pvipvempparcod = :1 order by pviseq, pviprocod";

// Draft quality, 12 cpi, condensed, 1/6" lines, no skip over the perforation, 66/360" lines.
const QByteArray kPreparacao("\x1bx\x00\x1bM\x1b\x0f\x1b\x32\x1bO\x1b+B", 14);

QString Esq(const QString& Texto, int Largura)
{
    return AlinharTexto(Texto, Largura, u'e', false);
}

} // namespace

QString TFormPVvarejo::sqlItensImpressao() const
{
    return QString::fromLatin1(kItens);
}

QString TFormPVvarejo::cidadeData() const
{
    const QString cidade = AbrirConsultaValor(QStringLiteral("select mundes from par join mun on parcod = :0 and "
                                                             "parmuncod = muncod"),
                                              Sessao().Empresa)
                               .toString()
                               .trimmed();
    const QDate d = ObterDataHoraServidor().date();
    return cidade + QStringLiteral(", ") + d.toString(QStringLiteral("dd")) + QStringLiteral(" de ") +
           NomeMes(d.month()).toLower() + QStringLiteral(" de ") + d.toString(QStringLiteral("yyyy"));
}

void TFormPVvarejo::tbImprimirClick()
{
    const int pedido = CodigoPedido();
    TQuery cabecalho(QString::fromLatin1(kCabecalho));
    cabecalho.Open(QVariantList{pedido, Sessao().Empresa});
    if (pedido <= 0 || cabecalho.IsEmpty()) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    tbImprimir->setEnabled(false);
    // Given back however the print ends, a refused or failed one too.
    const std::shared_ptr<void> devolver(nullptr, [this](void*) { tbImprimir->setEnabled(true); });
    m_tipoImpressora.clear();
    if (!EscolherTipoImpressora(*this))
        return;
    QCoreApplication::processEvents();
    try {
        if (m_tipoImpressora != QLatin1String("MATRICIAL")) {
            TQuery itens(sqlItensImpressao());
            itens.Open(QVariantList{pedido, Sessao().Empresa});
            DMImpressao().ExecutarProjetoRave(QStringLiteral("PV.RAV"), {QStringLiteral("Data"), QStringLiteral("FormaPag")},
                                              {cidadeData(), cabecalho[u"ppdes"].AsString()}, &itens);
            return;
        }
        const QString login =
            AbrirConsultaValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), Sessao().Usuario)
                .toString();
        const QVariant escolha = MostrarEscolhaImpressora(login.toUpper() + QStringLiteral(", prepare a impressora:"));
        if (escolha.typeId() != QMetaType::QVariantList || escolha.toList().isEmpty())
            return;
        TAguarde aguarde(1);
        ImprimirPedidoTexto(pedido, escolha.toList().first().toString());
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TratarExcecaoAplicacao(this, e);
    }
}

void TFormPVvarejo::ImprimirPedidoTexto(int Pedido, const QString& Porta)
{
    TQuery pv(QString::fromLatin1(kCabecalho));
    pv.Open(QVariantList{Pedido, Sessao().Empresa});
    TQuery itens(sqlItensImpressao());
    itens.Open(QVariantList{Pedido, Sessao().Empresa});
    TImpressaoTexto saida(Porta, QStringLiteral("Pedido.txt"));
    saida.Preparar(kPreparacao);
    const QString traco = RepetirCaractere(u'-', 135);
    const QString data = cidadeData();
    const auto cabecalho = [&] {
        saida.Linha(Esq(QStringLiteral("Pedido de Venda"), 35) + AlinharTexto(data, 100, u'd', false));
        saida.Linha(traco);
        saida.Linha(Esq(QStringLiteral("Pedido:   ") + pv[u"pvcod"].AsString(), 80) +
                    Esq(QStringLiteral("Data de Lanc: ") + pv[u"pvdlanc"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")), 20));
        saida.Linha(Esq(QStringLiteral("Vendedor: ") + pv[u"vendedor"].AsString(), 80) +
                    Esq(QStringLiteral("Forma Pag.:   ") + pv[u"ppdes"].AsString(), 20));
        saida.Linha(Esq(QStringLiteral("Tipo Cob: ") + pv[u"tcdes"].AsString(), 80) +
                    Esq(QStringLiteral("Operação:     ") + pv[u"opnfdes"].AsString(), 20));
        saida.Linha(Esq(QStringLiteral("Cliente:  ") + pv[u"parcod"].AsString() + QStringLiteral(" - ") +
                            pv[u"cliente"].AsString(),
                        80) +
                    Esq(QStringLiteral("CNPJ/CPF:     ") + pv[u"parcnpjcpf"].AsString(), 20));
        saida.Linha(Esq(QStringLiteral("Fantasia: ") + pv[u"parfan"].AsString(), 80) +
                    Esq(QStringLiteral("Inscr. Est.:  ") + pv[u"parierg"].AsString(), 20));
        saida.Linha();
        saida.Linha(Esq(QStringLiteral("Código"), 10) + Esq(QStringLiteral("Descrição"), 55) + Esq(QStringLiteral("Unid."), 10) +
                    Esq(QStringLiteral("Valor Unitário"), 25) + Esq(QStringLiteral("Qtde"), 20) +
                    Esq(QStringLiteral("Valor Total"), 30));
        saida.Linha(traco);
    };
    // The header counts as 8 lines of a page of 36: 28 items a page.
    int linhas = 8;
    cabecalho();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (linhas >= 36) {
            if (!saida.Arquivo())
                saida.Linha(QString(QChar(0x0C)));
            cabecalho();
            linhas = 8;
        }
        saida.Linha(Esq(itens[u"pviprocod"].AsString(), 10) + Esq(itens[u"pviprodes"].AsString(), 55) +
                    Esq(itens[u"pviuveun"].AsString(), 10) +
                    Esq(FormatFloat(mascaraValorUnitario(), itens[u"pvivunit"].AsFloat()), 25) +
                    Esq(FormatFloat(QStringLiteral("0.##########"), itens[u"pviqtde"].AsFloat()), 20) +
                    Esq(FormatFloat(QStringLiteral("#,##0.00"), itens[u"pvivt"].AsFloat()), 30));
        ++linhas;
    }
    saida.Linha(traco);
    saida.Linha(AlinharTexto(QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("#,##0.00"), pv[u"pvvt"].AsFloat()),
                             135, u'd', false));
    saida.Linha(traco);
    saida.Fechar();
}

// ---- the fiscal printer ---------------------------------------------------------------------------------------------

void TFormPVvarejo::ToolButton2Click()
{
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
    if (!TelaConstruida(classe)) {
        MostrarMensagem(MensagemTelaNaoConstruida(QStringLiteral("Salvar Arquivo CAT-52")), tmInformacao);
        return;
    }
    std::unique_ptr<QWidget> tela(CriarTelaClasse(classe));
    if (auto* base = qobject_cast<TFormBase*>(tela.get()))
        base->ShowModal();
}

} // namespace tavoren

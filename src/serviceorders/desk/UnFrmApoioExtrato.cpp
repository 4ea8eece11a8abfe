// The desk's client statement: its four pages reloaded with every client shown, and "Dias sem comprar".

#include "UnExtratoApoio.h"
#include "UnFrmApoio.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/widgets/DBGrid.h"
#include "registers/clients/ClienteConsultas.h"

#include <QLineEdit>

namespace tavoren {

// Shows a client's titles, invoices and orders, with item lists that follow the selected invoice
// or order, and a set of summary figures. LigarExtratoCliente must run first, since it gives each
// dataset its statement and installs the scroll handlers. CarregarExtratoCliente then opens the
// four main lists with the client's code, and the handlers open the items. The figures are read
// separately and written into edits found by name; without a client everything is closed and
// blanked.
void TFrmApoio::LigarExtratoCliente()
{
    QueryExt.SetSQL(SQLTitulosAbertosApoio());
    QueryExt.DeclararDinheiro({"docv", "juros", "montante"});
    QueryNF.SetSQL(SQLNotasApoio());
    QueryNF.DeclararDinheiro({"nfvc", "nfvf", "nfvs"});
    QueryNFI.SetSQL(SQLItensNotaApoio());
    QueryNFI.DeclararDinheiro({"vlun", "nfivt"});
    QHistPV.SetSQL(SQLPedidosApoio(true));
    QiPV.SetSQL(SQLPedidosApoio(false));
    for (TQuery* q : {&QHistPV, &QiPV})
        q->DeclararDinheiro({"pvvt", "pvfrete", "pvvlseguro", "total"});
    QHistPVI.SetSQL(SQLItensPedidoApoio());
    QiPVI.SetSQL(SQLItensPedidoApoio());
    for (TQuery* q : {&QHistPVI, &QiPVI})
        q->DeclararDinheiro({"pvivv", "pvivvate", "total", "pvivtab"});
    // Grids are looked up by name and a missing one is skipped silently, so a renamed grid would
    // lose its read-only setting without any error.
    for (const char* g : {"DBGridNF", "DBGridNFI", "DBGridHistPV", "DBGridHistPVI", "DBGridExt", "DBGridiPV",
                          "DBGridiPVI"})
        if (auto* grade = findChild<TDBGrid*>(QString::fromLatin1(g)))
            grade->SetReadOnly(true);
    QueryNF.AfterScroll = [this](TDataSet&) {
        // Closed before the test, so an empty invoice list does not keep showing the items of the
        // previous client.
        QueryNFI.Close();
        if (!QueryNF.IsEmpty())
            // An invoice without number or series still finds its items (the statement compares them coalesced).
            QueryNFI.Open(QVariantList{QueryNF[u"nfparcod"].AsInteger(), QueryNF[u"nfnum"].AsInteger(),
                                       QueryNF[u"nfserie"].AsString(), QueryNF[u"nfempparcod"].AsInteger()});
    };
    // An order is identified by its code together with its company, so both go to the item
    // statement.
    const auto itens = [](TQuery& Pedidos, TQuery& Itens) {
        Itens.Close();
        if (!Pedidos.IsEmpty())
            Itens.Open(QVariantList{Pedidos[u"pvcod"].AsInteger(), Pedidos[u"pvempparcod"].AsInteger()});
    };
    // The helper is captured by copy because the handler outlives this method's local variable.
    QHistPV.AfterScroll = [this, itens](TDataSet&) { itens(QHistPV, QHistPVI); };
    QiPV.AfterScroll = [this, itens](TDataSet&) { itens(QiPV, QiPVI); };
}

void TFrmApoio::CarregarExtratoCliente()
{
    // A closed or empty dataset and a client not yet coded all give 0, which takes the blanking
    // path below.
    const int cliente = QueryCli.Active() && !QueryCli.IsEmpty() ? QueryCli[u"cliparcod"].AsInteger() : 0;
    const int empresa = Sessao().Empresa;
    const auto editar = [this](const char* nome, const QString& texto) {
        if (auto* e = findChild<QLineEdit*>(QString::fromLatin1(nome)))
            e->setText(texto);
    };
    const auto dinheiro = [](double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); };
    // Each item dataset stands before its main list on purpose. Opening the main list triggers the
    // scroll handler that opens the items; in the opposite order this loop would close them again.
    for (TQuery* q : {&QueryExt, &QueryNFI, &QueryNF, &QiPVI, &QiPV, &QHistPVI, &QHistPV}) {
        q->Close();
        if (cliente > 0 && q != &QueryNFI && q != &QiPVI && q != &QHistPVI)
            q->Open(QVariantList{cliente});
    }
    // Reset before the early return, so the previous client's total cannot survive when no client
    // is shown.
    TotalVendidoCliente = 0;
    if (cliente <= 0) {
        for (const char* e : {"EditMaiorCompra", "EditMaiorAtraso", "EditVencido", "EditPrimeiraCompra",
                              "EditUltimaCompra", "EditPrazoMaximo", "EditAcumulado", "EditLimite",
                              "EditLimiteRegistro", "EditLimiteVencimento", "EditLimiteDisp", "EditBloqueado",
                              "EditBloqueioData", "EditDiasSemComprar"})
            editar(e, QString());
        return;
    }
    // The statement takes the client three times. Missing or null results convert to 0, so these
    // figures show zero and not a blank.
    const QVariantList d = AbrirConsultaValor(SQLDadosComprasApoio(), QVariantList{cliente, cliente, cliente}).toList();
    editar("EditMaiorCompra", dinheiro(d.value(0).toDouble()));
    editar("EditMaiorAtraso", FormatFloat(QStringLiteral("#,##0"), d.value(1).toDouble()));
    editar("EditVencido", dinheiro(d.value(2).toDouble()));
    // The client row's figures, read as stored (the desk's client dataset does not carry them all).
    const QVariantList c = AbrirConsultaValor(QStringLiteral("select to_char(clidpcomp, 'dd/mm/yyyy'), "
                                                             "to_char(cliducomp, 'dd/mm/yyyy'), clipz, clilim, "
                                                             "to_char(clilimd, 'dd/mm/yyyy'), "
                                                             "to_char(clilimdvenc, 'dd/mm/yyyy'), clibloq, "
                                                             "to_char(clibloqd, 'dd/mm/yyyy') from cli where "
                                                             "cliparcod = :0"),
                                              cliente)
                              .toList();
    const auto texto = [&](int i) { return c.value(i).toString().trimmed(); };
    editar("EditPrimeiraCompra", texto(0));
    editar("EditUltimaCompra", texto(1));
    editar("EditPrazoMaximo", texto(2));
    // No value leaves the edit blank while the total kept in the form becomes 0.
    const std::optional<double> acumulado = AcumuladoClienteApoio(cliente, empresa);
    TotalVendidoCliente = acumulado.value_or(0);
    editar("EditAcumulado", acumulado ? FormatFloat(QStringLiteral("#,#0.00"), *acumulado) : QString());
    editar("EditLimite", dinheiro(c.value(3).toDouble()));
    editar("EditLimiteRegistro", texto(4));
    editar("EditLimiteVencimento", texto(5));
    // The company comes first here, unlike the neighbouring calls that take the client first. Both
    // are integers, so a swap would compile unnoticed.
    editar("EditLimiteDisp", dinheiro(LimiteDisponivelCliente(empresa, cliente)));
    // Anything other than "S", null included, is shown as "N".
    editar("EditBloqueado", texto(6) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    editar("EditBloqueioData", texto(7));
    const std::optional<int> dias = DiasSemComprarApoio(cliente, empresa);
    // Without a value the edit stays empty, which keeps it distinct from a real count of 0 days.
    editar("EditDiasSemComprar", dias ? QString::number(*dias) : QString());
}

} // namespace tavoren

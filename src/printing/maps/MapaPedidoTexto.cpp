/*
 * Prints the separation maps of the selected orders in three layouts. Each entry point turns the
 * filters into one SQL condition with alvo() and hands a body to executar(), which asks for the
 * port, opens the output, runs the body and closes it. Lay02 and lay03 share TMapaPorPedido, which
 * builds the whole text in memory, order by order, and keeps its own line count for the page
 * breaks. Lay04 uses TMapaConsolidado, which lists the items of the due orders together and then
 * the orders, writing line by line and leaving the page count to the printer object. The item
 * query and the company's break-by-address setting serve both classes.
 */
#include "MapaPedidoTexto.h"

#include "QuadroMapaTexto.h"
#include "framework/crud/EventosDocumento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"
#include "printing/manager/UnImpressaoMatricial.h"

#include <functional>

namespace tavoren {

namespace {

// The ESC/P double-width code. It lasts only to the end of its line, so every title line has to
// carry its own.
const QChar SO(14);
const char* const kArquivo = "MapPedido.txt";

QString AT(const QString& t, int largura, char modo) { return AlinharTexto(t, largura, QLatin1Char(modo), false); }
QString ATC(const QString& t, int largura, char modo) { return AlinharTexto(t, largura, QLatin1Char(modo), true); }
// 137 columns is the full width of a condensed line here; the double-width titles of 68 characters
// take 136 of them.
QString regra(char c = '=') { return RepetirCaractere(QLatin1Char(c), 137); }
QString valor(double v) { return FormatFloat(QStringLiteral("#,##0.00"), v); }

// The orders of the run, of the logged-in company.
TAlvoMapa alvo(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    std::optional<TAlvoMapa> a = AlvoFiltrosMapa(Cargas, Pedidos);
    if (!a) { // no order named: nothing selected
        a.emplace();
        a->Condicao = QStringLiteral("false");
    }
    a->Valores.insert(QStringLiteral("empresa"), Sessao().Empresa);
    // The parentheses keep an "or" inside the filter's condition from escaping the company
    // restriction. Lay04 relies on the same shape when it appends one more "and", and its item
    // query on the bound name "empresa".
    a->Condicao = QStringLiteral("pvempparcod = :empresa and (") + a->Condicao + QLatin1Char(')');
    return *a;
}

bool quebraPorEndereco()
{
    TQuery q(QStringLiteral("select confquebraend from conf where confempparcod = :0"));
    q.Open({Sessao().Empresa});
    return q.Fields(0).AsString().trimmed() == QLatin1String("S");
}

// The items of the map's orders named by `onde` (a condition on pvi), by address and description with the break by
// address, else by description.
std::unique_ptr<TQuery> consultaItens(const QString& onde, const QMap<QString, QVariant>& valores, bool porEndereco)
{
    // The sale price belongs to the packaging, so the unit price divides it by the packaging's
    // multiple: 24.00 for a box of 12 gives 2.00. The nullif turns a multiple of zero into a null
    // price instead of a division error. "(FRACIONADO)" marks a line whose multiple differs from
    // the product's master packaging; if either is null the comparison is not true and the mark
    // stays empty. Sorting by prodes uses the selected text, packaging included, and the order
    // code and sequence settle equal descriptions.
    return ConsultaMapa(
        QStringLiteral("select estendresumido, pviprocod, cast(prodes || ' ' || coalesce(pviuvedes, '') as varchar(254)) "
                       "as prodes, pviqtde, pviqtdeate, proref, pviuveun, pvivlven, pvivlven / nullif(pviuvemult, 0) as "
                       "vlunit, case when proembmaster <> pviuvemult then '(FRACIONADO)' else '' end as fr from pvi join "
                       "pro on procod = pviprocod left join uve on uvecod = pviuvecod left join est on estempparcod = "
                       "pvipvempparcod and estprocod = procod where ")
            + onde
            + (porEndereco ? QStringLiteral(" order by estendresumido, prodes, pvipvcod, pviseq")
                           : QStringLiteral(" order by prodes, pvipvcod, pviseq")),
        valores);
}

// ---- lay02 and lay03: a block per order --------------------------------------------------------------------------

class TMapaPorPedido {
public:
    // The server's date and time are read once, so the pages of a run carry the same moment
    // however long the queries take.
    TMapaPorPedido(bool romaneio, const QString& porta)
        : m_romaneio(romaneio), m_arquivo(porta == QLatin1String(kPortaArquivo)),
          m_empresa(ObterNomeEmpresa()), m_login(Sessao().Login.toUpper())
    {
        const QDateTime agora = ObterDataHoraServidor();
        m_data = agora.toString(QStringLiteral("dd/MM/yyyy"));
        m_hora = agora.toString(QStringLiteral("hh:mm:ss"));
    }

    QByteArray Texto(const TAlvoMapa& a);

private:
    // Adds one line and does not touch m_linhas: whoever writes lines also has to add them to the
    // count.
    void escrever(const QString& t) { m_saida += TextoWindows1252(t) + "\r\n"; }
    // lay02's page breaks go into the file as well; lay03's to a printer only.
    void avanco()
    {
        if (!m_romaneio || !m_arquivo)
            m_saida.append(char(12));
    }
    // Gives the new page its header only. itens() repeats the order's block after it, while
    // rodape() goes straight on to the footer.
    void novaPagina()
    {
        avanco();
        cabecalho();
    }
    void cabecalho();
    void bloco(TQuery& p);
    void itens(TQuery& p, const QMap<QString, QVariant>& valores);
    void rodape(TQuery& p);

    bool m_romaneio, m_arquivo;
    QString m_empresa, m_login, m_data, m_hora;
    QByteArray m_saida;
    // Runs on from order to order, so the pages are numbered through the whole print and not per
    // order. Only lay02 shows it.
    int m_pagina = 0;
    // The page position the limits are compared with. It is a count kept by hand: it matches the
    // lines written for lay02's header and block (4 and 10), while lay03 writes 2 and 15 under the
    // same 14. Changing a header or block means checking the limits in itens() and rodape() too.
    quint16 m_linhas = 0;
};

QByteArray TMapaPorPedido::Texto(const TAlvoMapa& a)
{
    // The operation is an inner join, so an order without one is left out; client, plan, seller,
    // town and route are left joins and merely print blank when absent. Both address sources are
    // selected because lay02 prints the street and district from par and lay03 those from cli; the
    // town comes from cli for both.
    const std::unique_ptr<TQuery> p = ConsultaMapa(
        QStringLiteral("select pvcod, pvempparcod, pvcadhorario, pvcarcod, (select count(pviprocod) from pvi where "
                       "pvipvcod = pvcod and pvipvempparcod = pvempparcod) as pvqtdetitensate, pvplpgcod, plpgdes, "
                       "plpgnumparc, opnfcod, opnfdes, pvcliparcod, c.pardes as cli_pardes, c.parfan as cli_parfan, "
                       "c.parcnpjcpf as cli_parcnpjcpf, c.parierg as cli_parierg, c.parfone as cli_parfone, c.parrua as "
                       "cli_parrua, c.parbai as cli_parbai, c.parcep as cli_parcep, cliruaent, clibaient, mundes, "
                       "munufsigla, pvrcaparcod, r.pardes as rca_pardes, r.parfone as rca_parfone, rotacod, rotades, "
                       "locseq, loccod, locdes, pvvltotal, pvvltotalate, cast(pvobsped as varchar(254)) as pvobsped "
                       "from pv join opnf on opnfcod = pvopnfcod left join plpg on plpgcod = pvplpgcod left join cli on "
                       "cliparcod = pvcliparcod left join par c on c.parcod = pvcliparcod left join par r on r.parcod = "
                       "pvrcaparcod left join mun on muncod = climuncodent left join loc on loccod = cliloccod left "
                       "join rota on rotacod = locrotacod where ")
            + a.Condicao + QStringLiteral(" order by pvcod"),
        a.Valores);
    // The query stays on the order's row until its footer is written, because bloco(), itens() and
    // rodape() all read from it, and a page break in the middle of the items prints the block
    // again from that same row. With no orders the text stays empty.
    for (; !p->Eof(); p->Next()) {
        cabecalho();
        bloco(*p);
        // The items are bound by the order's own key, not by the run's filter values, as their
        // query names just these two.
        QMap<QString, QVariant> v{{QStringLiteral("pedido"), (*p)[u"pvcod"].Value()},
                                  {QStringLiteral("empresa"), (*p)[u"pvempparcod"].Value()}};
        itens(*p, v);
        rodape(*p);
        // Ends the order's last page, so the next order starts on a fresh one. It is written
        // directly and not through avanco(), so it goes into the file for lay03 as well.
        m_saida.append(char(12));
    }
    return m_saida;
}

void TMapaPorPedido::cabecalho()
{
    ++m_pagina;
    m_linhas = 0;
    const QString so = m_arquivo ? QString() : QString(SO);
    if (m_romaneio) {
        escrever(so + AT(QStringLiteral("ROMANEIO DE ENTREGA E SEPARAÇÃO"), 80, 'c'));
        escrever(QString());
    } else {
        // The three title lines are each 68 characters wide (34 + 15 + 9 + 10 in this one), which
        // in double width fill 136 columns and so stay within the rule under them. Widening a
        // field here would push the line past it.
        escrever(so + AT(m_empresa, 34, 'e') + AT(QStringLiteral("Pagina: ") + FormatFloat(QStringLiteral("0000"), m_pagina), 15, 'd')
                 + QStringLiteral(" Emissao:") + AT(m_data, 10, 'd'));
        escrever(so + AT(QStringLiteral("Mapa para separacao de produtos"), 44, 'e') + AT(QStringLiteral("Hora...:"), 14, 'd')
                 + AT(m_hora, 10, 'd'));
        escrever(so + AT(QStringLiteral(" "), 48, 'e') + AT(QStringLiteral("Usuario:"), 10, 'd') + AT(m_login, 10, 'd'));
        escrever(regra());
    }
    m_linhas = 4;
}

void TMapaPorPedido::bloco(TQuery& p)
{
    if (m_linhas > (m_romaneio ? 50 : 52))
        novaPagina();
    // Reads from the row the query stands on at the moment of the call, so the query must not be
    // moved while the block is being written.
    const auto s = [&p](const char16_t* c) { return p[c].AsString(); };
    const QString itens = FormatFloat(QStringLiteral("0000"), p[u"pvqtdetitensate"].AsInteger());
    if (m_romaneio) {
        escrever(AT(QStringLiteral("PEDIDO: ") + s(u"pvcod"), 40, 'e')
                 + AT(QStringLiteral("DATA LANC.: ") + p[u"pvcadhorario"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy")), 36, 'e')
                 + AT(QStringLiteral("QTDE. ITENS: ") + itens, 18, 'e'));
        escrever(AT(QStringLiteral("OPERAÇÃO: ") + s(u"opnfcod") + QLatin1Char('-') + s(u"opnfdes"), 76, 'e'));
        escrever(AT(QStringLiteral("CARREGAMENTO: ") + s(u"pvcarcod"), 76, 'e'));
        escrever(AT(QStringLiteral("VENDEDOR: ") + s(u"pvrcaparcod") + QStringLiteral(" - ") + s(u"rca_pardes"), 60, 'e'));
        escrever(QString());
        escrever(AT(QStringLiteral("CLIENTE: ") + s(u"pvcliparcod") + QLatin1Char('-') + s(u"cli_pardes"), 76, 'e'));
        escrever(AT(QStringLiteral("FANTASIA: ") + s(u"cli_parfan"), 45, 'e'));
        escrever(AT(QStringLiteral("ENDEREÇO: ") + s(u"cliruaent") + QStringLiteral(" - ") + s(u"clibaient"), 76, 'e'));
        escrever(AT(QStringLiteral("MUNICIPIO: ") + s(u"mundes") + QLatin1Char('-') + s(u"munufsigla"), 57, 'e')
                 + AT(QStringLiteral("CEP: ") + s(u"cli_parcep"), 20, 'e') + AT(QStringLiteral("FONE: ") + s(u"cli_parfone"), 60, 'e'));
        escrever(AT(QStringLiteral("LOCALIDADE: ") + s(u"loccod") + QLatin1Char('-') + s(u"locdes"), 57, 'e'));
        escrever(QString());
        escrever(AT(QStringLiteral("COND. PAGAMENTO: ") + s(u"plpgdes"), 43, 'e'));
        escrever(regra());
        escrever(QStringLiteral(" "));
        escrever(AT(QStringLiteral("QTDE"), 10, 'e') + AT(QStringLiteral("UN"), 6, 'e') + AT(QStringLiteral("DESCRICAO"), 60, 'e')
                 + AT(QStringLiteral("CÓDIGO"), 9, 'e') + AT(QStringLiteral("VALOR UNIT."), 15, 'd')
                 + AT(QStringLiteral("VALOR"), 15, 'd'));
    } else {
        escrever(AT(QStringLiteral("Pedido: ") + s(u"pvcod"), 40, 'e')
                 + AT(QStringLiteral("Data Lanc.: ")
                          + p[u"pvcadhorario"].AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                      36, 'e')
                 + AT(QStringLiteral("Qtde. Itens: ") + itens, 18, 'e')
                 + AT(QStringLiteral("Pagamento: ") + s(u"plpgdes"), 43, 'd'));
        escrever(AT(QStringLiteral("Op: ") + s(u"opnfcod") + QStringLiteral(" - ") + s(u"opnfdes"), 76, 'e'));
        escrever(AT(QStringLiteral("Cliente: ") + s(u"pvcliparcod") + QLatin1Char('-') + s(u"cli_pardes"), 76, 'e')
                 + AT(QStringLiteral("Fantasia: ") + s(u"cli_parfan"), 45, 'e'));
        const QString documento = s(u"cli_parcnpjcpf").trimmed();
        // An empty document skips the formatting and prints just the label.
        escrever(AT(QStringLiteral("C.G.C.: ") + (documento.isEmpty() ? QString() : FormatarCPFCNPJ(documento)), 40, 'e')
                 + AT(QStringLiteral("Inscricao: ") + s(u"cli_parierg"), 36, 'e')
                 + AT(QStringLiteral("Fone: ") + s(u"cli_parfone"), 26, 'e'));
        escrever(AT(QStringLiteral("Endereco: ") + s(u"cli_parrua"), 76, 'e') + AT(QStringLiteral("Bairro: ") + s(u"cli_parbai"), 28, 'e'));
        escrever(AT(QStringLiteral("Municipio: ") + s(u"mundes") + QLatin1Char('-') + s(u"munufsigla"), 57, 'e')
                 + AT(QStringLiteral("C.E.P.: ") + s(u"cli_parcep"), 19, 'e')
                 + AT(QStringLiteral("R.C.A.: ") + s(u"pvrcaparcod") + QLatin1Char('-') + s(u"rca_pardes")
                          + QStringLiteral(" Fone: ") + s(u"rca_parfone"),
                      71, 'e'));
        escrever(AT(QStringLiteral("Rota: ") + s(u"rotacod") + QLatin1Char('-') + s(u"rotades"), 57, 'e')
                 + AT(QStringLiteral("Sequencia: ") + s(u"locseq"), 15, 'e'));
        escrever(regra());
        escrever(QStringLiteral(" "));
        escrever(AT(QStringLiteral("Produto"), 10, 'e') + AT(QStringLiteral("Separar"), 15, 'e') + AT(QStringLiteral("Unid."), 6, 'c')
                 + AT(QStringLiteral("Descricao"), 64, 'e') + AT(QStringLiteral("Referência"), 10, 'e'));
    }
    m_linhas += 10;
}

// Prints the order's lines, turning the page as needed. After a header and block the count stands
// at 14, so a lay02 page takes 48 items before the limit of 62, and a lay03 page 46 before its
// limit of 60. With the break by address the limit drops by 2 to leave room for a heading, which
// gives 46 and 44.
void TMapaPorPedido::itens(TQuery& p, const QMap<QString, QVariant>& valores)
{
    const bool porEndereco = quebraPorEndereco();
    const std::unique_ptr<TQuery> i =
        consultaItens(QStringLiteral("pvipvcod = :pedido and pvipvempparcod = :empresa"), valores, porEndereco);
    const int limite = (m_romaneio ? 60 : 62) - (porEndereco ? 2 : 0);
    QString anterior;
    for (; !i->Eof(); i->Next()) {
        if (m_linhas >= limite) {
            novaPagina();
            bloco(p);
        }
        const QString endereco = (*i)[u"estendresumido"].AsString();
        // The heading is printed when the address changes, which works because the query sorts by
        // address first. `anterior` survives a page break, so an address that continues on the
        // next page gets no second heading, and it starts empty, so a first item with an empty
        // address gets none either.
        if (porEndereco && endereco != anterior) { // two lines the page does not count
            escrever(QStringLiteral(" "));
            escrever(QStringLiteral("ENDERECO: ") + endereco);
        }
        // The maps ask for the attended quantity, not the ordered one. In lay03 the value
        // multiplies it by the packaging's price while the column beside it shows the unit price:
        // 3 boxes of 12 at 24.00 print 2.00 and 72.00.
        const double ate = (*i)[u"pviqtdeate"].AsFloat();
        if (m_romaneio)
            escrever(AT(FloatToStr(ate), 10, 'e') + AT((*i)[u"pviuveun"].AsString(), 6, 'e')
                     + AT((*i)[u"prodes"].AsString(), 60, 'e') + AT((*i)[u"pviprocod"].AsString(), 9, 'e')
                     + AT(valor((*i)[u"vlunit"].AsFloat()), 15, 'd')
                     + ATC(valor(ate * (*i)[u"pvivlven"].AsFloat()), 15, 'd'));
        else
            escrever(AT((*i)[u"pviprocod"].AsString(), 10, 'e') + AT(FloatToStr(ate), 15, 'e')
                     + AT((*i)[u"pviuveun"].AsString(), 6, 'c') + AT((*i)[u"prodes"].AsString(), 49, 'e')
                     + AT((*i)[u"fr"].AsString(), 15, 'e') + AT((*i)[u"proref"].AsString(), 10, 'e'));
        ++m_linhas;
        anterior = endereco;
    }
}

void TMapaPorPedido::rodape(TQuery& p)
{
    const QString obs = AT(QStringLiteral("Observacao: ") + p[u"pvobsped"].AsString(), 137, 'e');
    const double total = p[u"pvvltotal"].AsFloat(), atendido = p[u"pvvltotalate"].AsFloat();
    if (!m_romaneio) {
        // At the foot of the page: a page already past it gives the footer a page of its own.
        if (m_linhas > 57)
            novaPagina();
        // Blank lines bring the count to 57, and the five footer lines then end at 62, the same
        // limit the items have. An order that stops at 30 gets 27 blank lines; one that ends its
        // items at 60 moves to a new page, where the filling starts from 4.
        for (; m_linhas < 57; ++m_linhas)
            escrever(QString());
        escrever(regra());
        escrever(AT(QStringLiteral(" "), 42, 'e') + AT(QStringLiteral(" "), 42, 'e')
                 + AT(QStringLiteral("Valor Atendido: ") + valor(atendido), 42, 'e'));
        escrever(regra());
        escrever(obs);
        escrever(regra());
        m_linhas += 5;
        return;
    }
    // The receipt takes 23 lines, far more than the 5 added to the count at its end. It still fits
    // at the limit: a count of 55 stands for 58 lines written when there are no address headings,
    // and 58 + 23 is 81 of the page's 88. The small addition has no effect on later pages, since
    // the next order's header resets the count.
    if (m_linhas > 55)
        novaPagina();
    const QString caixa = AT(QStringLiteral("|                                  |"), 100, 'e');
    const QString vinte(20, QLatin1Char(' '));
    escrever(regra());
    escrever(AT(QStringLiteral("Valor Pedido: ") + valor(total), 42, 'e')
             + AT(QStringLiteral("Valor Cortes: ") + valor(total - atendido), 42, 'e')
             + AT(QStringLiteral("Valor Atendido: ") + valor(atendido), 42, 'e'));
    escrever(regra());
    escrever(AT(QStringLiteral("Recebemos de: ") + m_empresa, 100, 'e'));
    escrever(AT(QStringLiteral("os Produtos constantes da nota fiscal indicada a cima."), 100, 'e'));
    escrever(vinte);
    escrever(vinte);
    escrever(AT(QStringLiteral("---------------"), 20, 'e') + AT(QStringLiteral("------------------------------"), 25, 'd')
             + AT(QStringLiteral("   --------------------------"), 25, 'd'));
    escrever(AT(QStringLiteral("Data"), 15, 'c') + AT(QStringLiteral("Assinatura"), 40, 'c') + AT(QStringLiteral("R.G."), 25, 'c'));
    escrever(vinte);
    escrever(vinte);
    escrever(QStringLiteral("|----------------------------------|"));
    for (int i = 0; i < 4; ++i)
        escrever(caixa);
    escrever(AT(QStringLiteral("|             Carimbo              |"), 100, 'e'));
    for (int i = 0; i < 3; ++i)
        escrever(caixa);
    escrever(QStringLiteral("|----------------------------------|"));
    escrever(obs);
    escrever(regra());
    m_linhas += 5;
}

// The run on the printer the user chose (Cancel: nothing); the output closed whatever happens.
void executar(const QByteArray& abertura, const std::function<void(TImpressaoMatricial&)>& corpo)
{
    const QString porta = EscolherPortaImpressao();
    if (porta.isEmpty())
        return;
    // The output exists only after a port was chosen. Iniciar() sits outside the try, so a failure
    // to open goes straight to the caller without a call to Finalizar().
    TImpressaoMatricial saida(porta, QLatin1String(kArquivo));
    saida.Iniciar(abertura);
    try {
        corpo(saida);
    } catch (...) {
        try {
            saida.Finalizar();
        } catch (...) { // the first failure is the one to show
        }
        throw;
    }
    // Kept outside the try so that a failure while closing reaches the caller once and does not
    // run the handler, which would close a second time.
    saida.Finalizar();
}

void imprimirPorPedido(bool romaneio, const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    const TAlvoMapa a = alvo(Cargas, Pedidos); // a refused name before the dialog
    // Draft, 10 cpi, condensed, 1/8" lines, no skip over the perforation, pages of 88 lines.
    static const QByteArray abertura("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1bO\x1b" "CX", 14);
    executar(abertura, [&](TImpressaoMatricial& saida) {
        // The whole text is built before Escrever() receives it, so a query that fails midway
        // leaves no partial map behind, only the opening sequence already sent.
        saida.Escrever(TMapaPorPedido(romaneio, saida.Porta).Texto(a));
    });
}

// ---- lay04: every item line of the orders due, then a block per order ---------------------------------------------

class TMapaConsolidado {
public:
    explicit TMapaConsolidado(TImpressaoMatricial& m) : M(m), m_empresa(ObterNomeEmpresa()), m_login(Sessao().Login.toUpper()) {}
    void Imprimir(const TAlvoMapa& a);

private:
    void cabecalho();
    void colunas();

    // Held by reference: the output belongs to executar() and has to outlive this object, which it
    // does because the object lives only inside the body passed there.
    TImpressaoMatricial& M;
    // The date and time are empty until Imprimir() fills them, which it must do before the first
    // cabecalho().
    QString m_empresa, m_login, m_data, m_hora;
};

void TMapaConsolidado::cabecalho()
{
    M.ImprimirLinha(M.Expandir(AT(m_empresa, 34, 'e') + AT(QStringLiteral("Pagina: ") + FormatFloat(QStringLiteral("0000"), M.Pagina), 15, 'd')
                               + QStringLiteral(" Emissao:") + AT(m_data, 10, 'd')));
    M.ImprimirLinha(M.Expandir(AT(QStringLiteral("Mapa para separacao de produtos"), 44, 'e')
                               + AT(QStringLiteral("Hora...:"), 14, 'd') + AT(m_hora, 10, 'd')));
    M.ImprimirLinha(M.Expandir(AT(QStringLiteral(" "), 48, 'e') + AT(QStringLiteral("Usuario:"), 10, 'd') + AT(m_login, 10, 'd')));
    M.ImprimirLinha(regra());
}

void TMapaConsolidado::colunas()
{
    // The widths have to add up with those of the item line: 65 for the description covers the 50
    // of the text and the 15 of the "(FRACIONADO)" mark, and the last 9 cover a space and the
    // eight underscores where the picker writes the quantity separated.
    M.ImprimirLinha(AT(QStringLiteral("Produto"), 10, 'e') + AT(QStringLiteral("Descricao"), 65, 'e') + AT(QStringLiteral("Ref."), 19, 'e')
                    + AT(QStringLiteral("Unid."), 6, 'c') + AT(QStringLiteral("Qtde"), 9, 'd') + AT(QStringLiteral("Cortes"), 9, 'd')
                    + AT(QStringLiteral("Separar"), 9, 'd') + AT(QStringLiteral("Separado"), 9, 'd'));
}

void TMapaConsolidado::Imprimir(const TAlvoMapa& alvo)
{
    // A copy, so the date restriction stays within this layout. The extended condition is used by
    // both the order query and the item query, which keeps the list of items and the list of
    // orders at the end on the same set of orders.
    TAlvoMapa a = alvo;
    // Orders programmed for a later day wait for it; an order with no programmed day is due.
    a.Condicao += QStringLiteral(" and coalesce(cast(pvdtprog as date), current_date) <= current_date");
    const std::unique_ptr<TQuery> p = ConsultaMapa(
        QStringLiteral("select pvcod, pvcadhorario, pvcliparcod, c.pardes as cliente, c.parfan, c.parfone as par_fone, "
                       "cliruaent, clibaient, loccod, locdes, rotacod, rotades, cast(pvobsmapa as varchar(254)) as "
                       "pvobsmapa from pv left join par c on c.parcod = pvcliparcod left join cli on cliparcod = "
                       "pvcliparcod left join loc on loccod = cliloccod left join rota on rotacod = locrotacod where ")
            + a.Condicao + QStringLiteral(" order by pvcod"),
        a.Valores);
    QStringList pedidos, observacoes;
    for (; !p->Eof(); p->Next()) {
        const auto s = [&p](const char16_t* c) { return (*p)[c].AsString(); };
        // Five strings per order, in this sequence; the printing loop below finds an order's lines
        // by that number, so the two have to change together. The orders are collected now and
        // printed after the items.
        pedidos << QStringLiteral(" ")
                << AT(QStringLiteral("Pedido"), 8, 'e') + AT(QStringLiteral("Data Lanc."), 12, 'e') + AT(QStringLiteral("Cliente"), 50, 'e')
                       + AT(QStringLiteral("Fantasia"), 25, 'e') + AT(QStringLiteral("Telefone"), 30, 'e')
                << AT(s(u"pvcod"), 8, 'e') + AT((*p)[u"pvcadhorario"].AsDate().toString(QStringLiteral("dd/MM/yyyy")), 12, 'e')
                       + ATC(s(u"pvcliparcod") + QLatin1Char('-') + s(u"cliente"), 50, 'e') + ATC(s(u"parfan"), 25, 'e')
                       + AT(s(u"par_fone"), 30, 'e')
                << AT(QStringLiteral("Endereço"), 70, 'e') + AT(QStringLiteral("Bairro"), 25, 'e')
                       + AT(QStringLiteral("Localidade"), 26, 'e') + AT(QStringLiteral("Rota"), 26, 'e')
                << ATC(s(u"cliruaent"), 70, 'e') + ATC(s(u"clibaient"), 25, 'e')
                       + AT(s(u"loccod") + QStringLiteral(" - ") + s(u"locdes"), 26, 'e')
                       + AT(s(u"rotacod") + QStringLiteral(" - ") + s(u"rotades"), 26, 'e');
        observacoes << AT(QStringLiteral("Obs:. ") + s(u"pvobsmapa"), 26, 'e');
    }
    const QDateTime agora = ObterDataHoraServidor();
    m_data = agora.toString(QStringLiteral("dd/MM/yyyy"));
    m_hora = agora.toString(QStringLiteral("hh:mm:ss"));
    cabecalho();

    const bool porEndereco = quebraPorEndereco();
    if (!M.VerificarEspaco(1))
        cabecalho();
    colunas();
    const std::unique_ptr<TQuery> i = consultaItens(
        QStringLiteral("pvipvempparcod = :empresa and pvipvcod in (select pvcod from pv where ") + a.Condicao + QLatin1Char(')'),
        a.Valores, porEndereco);
    QString anterior;
    for (; !i->Eof(); i->Next()) {
        // With the break by address three lines are asked for, the blank, the heading and the
        // item, so that a heading is not left alone at the foot of a page. The three are asked for
        // even when the address does not change.
        if (!M.VerificarEspaco(porEndereco ? 3 : 1)) {
            cabecalho();
            colunas();
        }
        const QString endereco = (*i)[u"estendresumido"].AsString();
        if (porEndereco && endereco != anterior) {
            M.ImprimirLinha(QStringLiteral(" "));
            M.ImprimirLinha(QStringLiteral("ENDERECO: ") + endereco);
        }
        // The cut is what was ordered less what was attended: 10 ordered and 8 attended print 10,
        // 2 and 8. Lines attended with zero are listed as well, since the query does not filter by
        // quantity.
        const double qtde = (*i)[u"pviqtde"].AsFloat(), ate = (*i)[u"pviqtdeate"].AsFloat();
        M.ImprimirLinha(AT((*i)[u"pviprocod"].AsString(), 10, 'e') + ATC((*i)[u"prodes"].AsString(), 50, 'e')
                        + AT((*i)[u"fr"].AsString(), 15, 'e') + AT((*i)[u"proref"].AsString(), 19, 'e')
                        + AT((*i)[u"pviuveun"].AsString(), 6, 'c') + ATC(FloatToStr(qtde), 9, 'd')
                        + ATC(FloatToStr(qtde - ate), 9, 'd') + ATC(FloatToStr(ate), 9, 'd') + QStringLiteral(" ")
                        + RepetirCaractere(QLatin1Char('_'), 8));
        anterior = endereco;
    }

    // A full page begins the order list without a header.
    if (M.VerificarEspaco(1))
        M.ImprimirLinha(regra());
    for (qsizetype o = 0; o < observacoes.size(); ++o) {
        // The whole block of seven lines (five of the order, its observation and the rule) on one page.
        if (!M.VerificarEspaco(7))
            cabecalho();
        // The order at position o owns the strings from o * 5 to o * 5 + 4, so the third order (o
        // = 2) prints entries 10 to 14 and then observation 2.
        for (qsizetype l = 0; l < 5; ++l)
            M.ImprimirLinha(pedidos[o * 5 + l]);
        M.ImprimirLinha(observacoes[o]);
        M.ImprimirLinha(regra('-'));
    }
    // The closing rule is dropped when no line is left, so that it does not start a page with its
    // own header.
    if (M.VerificarEspaco(1))
        M.ImprimirLinha(regra());
}

} // namespace

void ImprimirMapaPedidoLay02(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    imprimirPorPedido(false, Cargas, Pedidos);
}

void ImprimirMapaPedidoLay03(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    imprimirPorPedido(true, Cargas, Pedidos);
}

void ImprimirMapaPedidoLay04(const TFiltroImpressao& Cargas, const TFiltroImpressao& Pedidos)
{
    // Resolved before the printer dialog, as in the other two layouts. Here the lines go out as
    // the items are read, so a query that fails midway can leave part of the map already sent;
    // executar() still closes the output.
    const TAlvoMapa a = alvo(Cargas, Pedidos);
    executar(TImpressaoMatricial::SequenciaInicial(), [&](TImpressaoMatricial& saida) { TMapaConsolidado(saida).Imprimir(a); });
}

} // namespace tavoren

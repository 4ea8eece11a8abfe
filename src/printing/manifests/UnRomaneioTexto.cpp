/*
 * Builds the text of delivery manifests in three layouts and hands it to the printer or the file
 * in one piece. One TRomaneio object serves one run: Executar queries the invoices of two
 * operation groups in turn, and passo walks each result in load, locality and client order,
 * opening and closing blocks as those codes change. The blocks append to one byte buffer and share
 * the line count that decides page breaks, the running totals and the load data the page headers
 * repeat. The public functions either return the bytes or send them, with a message when there is
 * nothing to print.
 */
#include "UnRomaneioTexto.h"

#include "framework/crud/EventosDocumento.h"
#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosTexto.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/routines/ImpressaoTexto.h"
#include "framework/widgets/EventosMensagem.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace tavoren {

namespace {

constexpr char ESC = 27, SO = 14, DC4 = 20, FF = 12;

QString Esq(const QString& t, int n, bool cortar = false)
{
    return AlinharTexto(t, n, u'e', cortar);
}
QString Dir(const QString& t, int n, bool cortar = false)
{
    return AlinharTexto(t, n, u'd', cortar);
}
QString Dinheiro(double v)
{
    return FormatFloat(QStringLiteral("#,##0.00"), v);
}

// The codes as one array value: the loads are bound, never written into the statement.
QString Lista(const QList<int>& v)
{
    // Codes 12 and 15 give "{12,15}", which the query casts to integer[]. An empty list gives
    // "{}", which matches no load, so the run ends with nothing to print.
    QStringList t;
    for (int i : v)
        t << QString::number(i);
    return u'{' + t.join(u',') + u'}';
}

// One run of a layout: its page, its counts and what its blocks write.
class TRomaneio {
public:
    // Any port but "<Arquivo>" counts as a printer and gets control codes. Layout 1 has 55 counted
    // lines a page, the others 61. Layout 3 never sets m_detalhe, whatever Resumido says, because
    // passo tests that layout by itself.
    TRomaneio(int Layout, const QList<int>& Cargas, const QString& Porta, const QString& Titulo, bool Resumido = true)
        : m_layout(Layout), m_cargas(Lista(Cargas)), m_porta(Porta != QLatin1String("<Arquivo>")), m_titulo(Titulo),
          m_linhasPagina(Layout == 1 ? 55 : 61), m_detalhe(Layout != 3 && !Resumido)
    {
        const QDateTime agora = ObterDataHoraServidor();
        m_data = agora.date().toString(QStringLiteral("dd/MM/yyyy"));
        m_hora = agora.time().toString(QStringLiteral("hh:mm:ss"));
        m_empresa = Sessao().Empresa;
        m_contatos = AbrirConsultaValor(QStringLiteral("select Conf_ImprRomContato from conf where confempparcod=:0 "),
                                            m_empresa)
                             .toString()
                             .trimmed()
                         == QLatin1String("S");
    }

    // Returns the whole text, or an empty array when neither section has an invoice, even though a
    // printer's set-up codes are already in m_saida by then. Call it once per object: a second
    // call would append to the first text.
    QByteArray Executar()
    {
        if (m_porta) {
            // Draft, 10 cpi, condensed, 1/6" (layout 1: no skip over perforation), 66/360".
            static const char inicio[] = {ESC, 'x', '\0', ESC, 'P', ESC, 0x0f, ESC, '2'};
            // The length comes from sizeof because the third byte is NUL; taken as a C string the
            // sequence would end after two bytes.
            m_saida += QByteArray(inicio, sizeof inicio);
            if (m_layout == 1)
                m_saida += QByteArray("\x1bO", 2);
            // The letter B is the byte 66, the number of 1/360 inch steps of the line spacing.
            m_saida += QByteArray("\x1b+B", 3);
        }
        bool algum = false;
        // Each section has its own operation condition and the mark set before its invoice
        // numbers. In layouts 2 and 3 the first section's blank keeps the numbers aligned with the
        // starred ones: " 000123" against "*000123".
        const struct {
            const char* condicao;
            QChar marca;
        } passos[] = {{"opnfsta in ('GC','C') ", m_layout == 1 ? QChar(0) : QChar(u' ')}, {"opnfsta = 'G' ", u'*'}};
        for (int p = 0; p < 2; ++p) {
            // The manifest's blocks per client also show the client, its order's collection type, payment plan and
            // representative.
            // Layout 2's invoice brings its first order's collection type, plan and seller: an invoice of several
            // orders is still one line, one count and one total.
            const QString detalhe =
                m_layout == 1 ? QStringLiteral(",opnfdes,pardes,parfan,clicontato,clicontent,clicontcob ")
                : m_layout == 2
                    ? QStringLiteral(",opnfdes,par.pardes as cliente,par.parfan,clicontato,clicontent,clicontcob,"
                                     "o.vendedor,o.tcdes,o.ppdes ")
                : m_layout == 3
                    ? QStringLiteral(",opnfdes,par.pardes as cliente,par.parfan,clicontato,clicontent,clicontcob,v.pardes as "
                                     "vendedor,tcdes,plpgdes,par.parcnpjcpf as cnpj,par.parierg as ie,cliruaent,clibaient,"
                                     "mundes,munufsigla,loccod,locdes ")
                    : QString();
            const QString juncoes =
                m_layout == 2
                    ? QStringLiteral("left join lateral (select v.pardes as vendedor, tcdes, coalesce(ppdes, plpgdes) as "
                                     "ppdes from nfi join pv on pvcod = nfippcod and pvempparcod = nfinfempparcod left join "
                                     "pp on ppcod = pvppcod left join plpg on plpgcod = pvplpgcod left join tc on tccod = "
                                     "pvtccod left join par v on v.parcod = pvparcod where nfinfnum = nfnum and nfinfserie "
                                     "= nfserie and nfinfparcod = nfparcod and nfinfempparcod = nfempparcod order by pvcod "
                                     "limit 1) o on true ")
                : m_layout == 3 ? QStringLiteral("left join pv on pvcod = nfpvcod and pvempparcod = nfempparcod left join plpg "
                                               "on plpgcod = pvplpgcod left join tc on tccod = pvtccod left join loc on "
                                               "loccod = cliloccod left join mun on muncod = climuncodent left join par v "
                                               "on v.parcod = pvrcaparcod ")
                              : QString();
            // The order by is what passo depends on: it finds a new load, locality or client by
            // comparing neighbouring rows. Unsorted rows would repeat headers and raise the counts
            // of localities and deliveries.
            TQuery notas(QStringLiteral("select Distinct nfnum,nfserie,nfparcod,nfempparcod,nfopnfcod,nfvc,nfpvcarcod,"
                                        "cliloccod")
                         + detalhe
                         + QStringLiteral(" from nf join opnf on nfpvcarcod = any(cast(:0 as integer[])) and "
                                          "nfempparcod=:1 and nfsta <> 'EX' and nfopnfcod = opnfcod and ")
                         + QString::fromLatin1(passos[p].condicao)
                         + QStringLiteral("join cli on nfparcod=cliparcod join par on nfparcod=parcod ") + juncoes
                         + QStringLiteral("order by nfpvcarcod,cliloccod,nfparcod,nfnum,nfserie"));
            notas.Open(QVariantList{m_cargas, m_empresa});
            if (notas.IsEmpty())
                continue;
            algum = true;
            // Set before passo runs, because the weight, collection and observation queries add
            // this condition to their own text. It ends in a blank since more SQL follows it
            // directly.
            m_passo = QString::fromLatin1(passos[p].condicao);
            m_marca = passos[p].marca;
            if (m_layout != 1 && p == 1) {
                texto(QStringLiteral(" "));
                texto(QString(137, u'*'));
            }
            passo(notas);
        }
        return algum ? m_saida : QByteArray();
    }

private:
    // Appends a line without touching m_contagem: callers add to the count themselves, often one
    // for a block of several lines. Use linha where a line must count and may break the page.
    void texto(const QString& linha) { m_saida += linha.toLatin1() + "\r\n"; }
    QString so() const { return m_porta ? QString(QChar(SO)) : QString(); }
    QString dc4() const { return m_porta ? QString(QChar(DC4)) : QString(); }

    // A counted line: a full page breaks first (an empty line at the foot of a page is dropped instead, except in
    // the closing block, whose every line takes the break).
    void linha(const QString& l, bool sempre = false)
    {
        // With 55 lines a page, the 55th still fits (54 + 1), and the next gives 56 and breaks.
        // After the break the count is 7 from the two headers, and the line becomes the 8th.
        if (m_contagem + 1 > m_linhasPagina) {
            if (!sempre && l.trimmed().isEmpty())
                return;
            quebrarPagina();
        }
        texto(l);
        ++m_contagem;
    }
    // Repeats the page and load headers from the stored load data; locality and client headers are
    // not repeated. A file gets no form feed, so its pages are told apart by the header alone.
    void quebrarPagina()
    {
        if (m_porta)
            m_saida += QByteArray(1, FF);
        cabecalhoPagina();
        cabecalhoCarga();
    }

    // Sets the count rather than adding to it, since it starts a page; the four lines below are
    // the 4. novaCarga puts m_pagina at 0 first, so the first page of a load is 0001.
    void cabecalhoPagina()
    {
        m_contagem = 0;
        ++m_pagina;
        // The three heading lines are 68 characters each (35 + 14 + 9 + 10 here), which in double
        // width take 136 columns, next to the 137 of the rule.
        texto(so() + Esq(ObterNomeEmpresa(), 35) + Dir(QStringLiteral("Pagina: ") + FormatFloat(QStringLiteral("0000"), m_pagina), 14)
              + QStringLiteral(" Emissao:") + Dir(m_data, 10));
        texto(so() + Esq(m_titulo, 44) + Dir(QStringLiteral("Hora...:"), 14) + Dir(m_hora, 10));
        texto(so() + QString(48, u' ') + Dir(QStringLiteral("Usuario:"), 10) + Dir(Sessao().Login.toUpper(), 10));
        texto(QString(137, u'='));
        m_contagem = 4;
    }

    // Needs m_carga, the date and the partners already loaded by novaCarga, as a page break calls
    // it in the middle of a load. It adds 3 in each layout, so a page starts its content at count
    // 7; layout 3 writes two lines for them.
    void cabecalhoCarga()
    {
        const QString data = m_dataCarga.isValid() ? m_dataCarga.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
        texto(Esq(so() + QStringLiteral("CARREGAMENTO : ") + FormatFloat(QStringLiteral("0000000"), m_carga), 28)
              + QStringLiteral("DATA DO FATURAMENTO: ") + data + (m_layout != 1 ? dc4() : QString()));
        if (m_layout == 1) {
            texto(QStringLiteral("MOTORISTA : ") + FormatFloat(QStringLiteral("000000"), m_motorista.first) + QStringLiteral(" - ")
                  + m_motorista.second + dc4());
            texto(QString(137, u'-'));
        } else if (m_layout == 3) {
            texto(Esq(QStringLiteral("MOTORISTA : ") + FormatFloat(QStringLiteral("000000"), m_motorista.first)
                          + QStringLiteral(" - ") + m_motorista.second,
                      56, true));
        } else {
            texto(Esq(QStringLiteral("MOTORISTA : ") + QString::number(m_motorista.first) + QStringLiteral(" - ")
                          + m_motorista.second,
                      56, true));
            texto(Esq(QStringLiteral("TRANSPORTADORA: ") + QString::number(m_transportadora.first) + QStringLiteral(" - ")
                          + m_transportadora.second,
                      100, true));
        }
        m_contagem += 3;
    }

    // The query must give the code first and the name second. With an empty list value() falls
    // back on 0 and an empty name, so the header of layout 1 shows "000000 - ".
    QPair<int, QString> parceiro(const QString& sql) const
    {
        const QVariantList r = AbrirConsultaValor(sql, QVariantList{m_carga, m_empresa}).toList();
        return {r.value(0).toInt(), r.value(1).toString().trimmed()};
    }

    // Loads what the headers of this load show and then writes them. The order matters: the
    // headers read the code, the date and the partners, and m_pagina must be 0 before the first
    // page adds one.
    void novaCarga(int carga)
    {
        m_carga = carga;
        m_pagina = 0;
        // Layout 3 shows the time on the load's own record. The others take the status records:
        // the earliest one marked FT and, where there is none, the earliest of the rest.
        if (m_layout == 3)
            m_dataCarga = AbrirConsultaValor(QStringLiteral("select carcadhorario from car where carcod=:0 and carempparcod=:1"),
                                             QVariantList{carga, m_empresa})
                              .toDateTime();
        else
            m_dataCarga = AbrirConsultaValor(QStringLiteral("select carsdhi from cars where carscarcod=:0 and "
                                                        "carscarempparcod=:1 order by (carscarsta = 'FT') desc, carsdhi "
                                                        "limit 1"),
                                         QVariantList{carga, m_empresa})
                          .toDateTime();
        if (m_layout != 2) {
            m_motorista = parceiro(QStringLiteral("Select parcod,pardes from par join car on carcod = :0 and carempparcod "
                                                  "= :1 and carparcod = parcod"));
        } else {
            // Layout 2 takes the driver and the carrier from the invoices: the lowest-numbered
            // invoice of the load whose code finds a partner gives the name. This query returns
            // name before code, so the indexes are the reverse of those in parceiro.
            const auto nome = [&](const char* coluna) {
                const QVariantList r =
                    AbrirConsultaValor(QStringLiteral("select pardes,parcod from par join nf on parcod = %1 and "
                                                      "nfpvcarcod=:0 and nfempparcod=:1 order by nfnum limit 1")
                                           .arg(QLatin1String(coluna)),
                                       QVariantList{m_carga, m_empresa})
                        .toList();
                return QPair<int, QString>{r.value(1).toInt(), r.value(0).toString().trimmed()};
            };
            m_motorista = nome("nfmotcod");
            m_transportadora = nome("nftranspcod");
        }
        cabecalhoPagina();
        cabecalhoCarga();
    }

    // Walks the sorted rows with a look at the next one: openings compare a row with the previous
    // codes, closings compare it with the row after notas.Next(). Footers therefore run with the
    // cursor already on the next invoice and must use stored totals and names, not fields of
    // notas.
    void passo(TQuery& notas)
    {
        // primeira forces the first row to open all levels, as a load code of 0 would equal the
        // starting value of carga.
        int carga = 0, localidade = -1, cliente = -1;
        bool primeira = true;
        for (notas.First(); !notas.Eof();) {
            const int c = notas[u"nfpvcarcod"].AsInteger(), l = notas[u"cliloccod"].AsInteger(),
                      p = notas[u"nfparcod"].AsInteger();
            // A change at one level opens the levels below it. For rows (load 7, locality 3,
            // client 20) twice and then (7, 4, 20), the counts end at 2 localities and 2
            // deliveries, though the client is the same.
            const bool nova = primeira || c != carga;
            if (nova || l != localidade)
                ++m_localidades;
            if (nova || l != localidade || p != cliente)
                ++m_entregas;
            const bool novaLocalidade = nova || l != localidade, novoCliente = novaLocalidade || p != cliente;
            if (novaLocalidade) {
                m_notasLocalidade = 0;
                m_totalLocalidade = 0;
            }
            if (novoCliente) {
                m_notasCliente = 0;
                m_totalCliente = 0;
            }
            // Comes before the blocks below, because it writes the page header and sets the count
            // that their caber calls test.
            if (nova)
                novaCarga(c);
            if (m_layout == 3 || m_detalhe) {
                if (novaLocalidade)
                    cabecalhoLocalidade(notas);
                if (novoCliente)
                    cabecalhoCliente(notas);
                notaFiscal(notas);
            }
            carga = c;
            localidade = l;
            cliente = p;
            primeira = false;
            // Called in summary mode too: parcelas also counts the slips and bills shown in the
            // closing block.
            if (m_layout == 1) {
                parcelas(notas);
                if (m_detalhe)
                    pedidos(notas);
            }
            // The amount is read before notas.Next(), after which the fields belong to another
            // invoice. It is added after the blocks are written and before the footers, so these
            // include the invoice just printed.
            const double valor = notas[u"nfvc"].AsFloat();
            ++m_notas;
            ++m_notasCliente;
            ++m_notasLocalidade;
            m_total += valor;
            m_totalCliente += valor;
            m_totalLocalidade += valor;
            notas.Next();
            // Eof is tested first, so no field is read past the last row; the end of the data
            // closes all three levels.
            const bool fimCarga = notas.Eof() || notas[u"nfpvcarcod"].AsInteger() != carga;
            const bool fimLocalidade = fimCarga || notas[u"cliloccod"].AsInteger() != localidade;
            const bool fimCliente = fimLocalidade || notas[u"nfparcod"].AsInteger() != cliente;
            // Layout 3 prints a footer per client and asks for room only at the end of a locality;
            // layout 2 asks after each client, and layout 1 alone adds the locality total.
            if (m_layout == 3 && fimCliente) {
                rodapeCliente();
                if (fimLocalidade)
                    caber(1);
            } else if (m_detalhe && fimCliente) {
                rodapeCliente();
                if (m_layout == 1 && fimLocalidade)
                    rodapeLocalidade();
                if (m_layout == 2)
                    caber(1);
            }
            // The form feed after the totals lets the next load, or the next section, begin on a
            // new sheet.
            if (fimCarga) {
                fecharCarga();
                if (m_porta)
                    m_saida += QByteArray(1, FF);
            }
        }
    }

    // A block of `n` lines that would pass the page: a new page first.
    void caber(int n)
    {
        // With 61 lines a page, a block of 2 fits at count 59 (61) and moves to a new page at 60
        // (62).
        if (m_contagem + n > m_linhasPagina)
            quebrarPagina();
    }

    void cabecalhoLocalidade(TQuery& n)
    {
        // Kept in fields because rodapeLocalidade prints them once notas has moved on. Layout 3
        // already has the description in its rows; the others query it for each locality.
        m_localidade = n[u"cliloccod"].AsString();
        m_descLocalidade = m_layout == 3 ? n[u"locdes"].AsString().trimmed()
                                         : AbrirConsultaValor(QStringLiteral("Select locdes from loc where loccod=:0"),
                                                              n[u"cliloccod"].AsInteger())
                                               .toString()
                                               .trimmed();
        caber(2);
        // Layout 2 draws a rule over it and still counts two lines.
        if (m_layout != 1)
            texto(QString(137, u'-'));
        texto(AlinharTexto(so() + QStringLiteral("LOCALIDADE: ") + m_localidade + QStringLiteral(" - ") + m_descLocalidade + dc4(),
                           m_layout == 1 ? 100 : 137, u'c', false));
        texto(QStringLiteral(" "));
        m_contagem += 2;
    }

    // The contacts of the client (the option Conf_ImprRomContato), under its header and inside its one counted line.
    void contatos(TQuery& n, const QString& cobranca)
    {
        if (!m_contatos)
            return;
        const auto s = [&n](const char16_t* c) { return n[c].AsString().trimmed(); };
        texto(Esq(QStringLiteral("COMPRAS:"), 13) + Esq(s(u"clicontato"), 67, true));
        texto(Esq(QStringLiteral("RECEBIMENTO:"), 13) + Esq(s(u"clicontent"), 67, true));
        texto(Esq(cobranca, 13) + Esq(s(u"clicontcob"), 67, true));
    }

    void cabecalhoCliente(TQuery& n)
    {
        // The texto lines of this header count as one together, so one free line is all it asks
        // for; the column headings of layouts 2 and 3 go through linha and may break the page
        // themselves.
        caber(1);
        const auto s = [&n](const char16_t* c) { return n[c].AsString().trimmed(); };
        if (m_layout == 1) {
            texto(Esq(QStringLiteral("CLIENTE: ") + s(u"nfparcod") + QStringLiteral(" - ") + s(u"pardes"), 50)
                  + QStringLiteral("NOME FANTASIA: ") + s(u"parfan"));
            contatos(n, QStringLiteral("COBRANÇA:"));
            m_contagem += 1;
            return;
        }
        if (m_layout == 2) {
            texto(Esq(QStringLiteral("CLIENTE: ") + s(u"nfparcod") + u'-' + s(u"cliente"), 60, true)
                  + Esq(QStringLiteral("FANTASIA: ") + s(u"parfan"), 34, true)
                  + Esq(QStringLiteral(" KM:________________   Hora:_______________"), 45, true));
            contatos(n, QStringLiteral("COBRANCA:"));
            m_contagem += 1;
            linha(QString());
            // The widths 15, 10, 39, 23, 25 and 25 add up to 137 and are the same in notaFiscal
            // and in layout 3's headings below; change them together.
            linha(Esq(QStringLiteral(" Nota Fiscal "), 15) + Esq(QStringLiteral("Valor "), 10)
                  + Esq(QStringLiteral("Operacao "), 39) + Esq(QStringLiteral("Cobranca "), 23)
                  + Esq(QStringLiteral("Plano de Pagamento"), 25) + Esq(QStringLiteral("Vendedor"), 25, true));
            return;
        }
        const QString documento = s(u"cnpj");
        texto(Esq(QStringLiteral("RAZAO SOCIAL: ") + s(u"nfparcod") + u'-' + s(u"cliente"), 60, true)
              + Esq(QStringLiteral("FANTASIA: ") + s(u"parfan"), 34, true)
              + Esq(QStringLiteral(" KM:________________   Hora:_______________"), 45, true));
        texto(Esq(QStringLiteral("CNPJ: ") + (documento.isEmpty() ? QString() : FormatarCPFCNPJ(documento)), 60, true)
              + Esq(QStringLiteral("I.E.: ") + s(u"ie"), 34, true));
        texto(Esq(QStringLiteral("END. ENTREGA: ") + s(u"cliruaent") + QStringLiteral(" - ") + s(u"clibaient"), 60, true)
              + Esq(QStringLiteral("MUNICIPIO: ") + s(u"mundes") + QStringLiteral(" - ") + s(u"munufsigla"), 60, true));
        contatos(n, QStringLiteral("COBRANCA:"));
        m_contagem += 1;
        linha(QString());
        linha(Esq(QStringLiteral(" Nota Fiscal "), 15) + Esq(QStringLiteral("Valor "), 10) + Esq(QStringLiteral("Operacao "), 39)
              + Esq(QStringLiteral("Cobranca "), 23) + Esq(QStringLiteral("Plano de Pagamento"), 25)
              + Esq(QStringLiteral("Vendedor"), 25, true));
    }

    // The first section's marker (a NUL byte) is left out of the line: the field keeps its width.
    QString marca() const { return m_marca.isNull() ? QString() : QString(m_marca); }

    void notaFiscal(TQuery& n)
    {
        if (m_layout == 1) {
            linha(Esq(QStringLiteral("Nota Fiscal: ") + marca() + FormatFloat(QStringLiteral("000000"), n[u"nfnum"].AsInteger())
                          + u'-' + n[u"nfserie"].AsString().trimmed(),
                      30)
                  + Esq(QStringLiteral("Valor: ") + Dinheiro(n[u"nfvc"].AsFloat()), 25) + QStringLiteral("   Op: ")
                  + n[u"nfopnfcod"].AsString() + u'-' + n[u"opnfdes"].AsString().trimmed());
            return;
        }
        // The mark and the number padded to six digits share the first cell: invoice 123 of series
        // 1 in the second section is "*000123-1". The plan comes from ppdes in layout 2, whose
        // query gives plpgdes under that name when ppdes is null.
        linha(Esq((m_marca.isNull() ? QString() : QString(m_marca)) + FormatFloat(QStringLiteral("000000"), n[u"nfnum"].AsInteger())
                      + u'-' + n[u"nfserie"].AsString().trimmed(),
                  15, true)
              + Esq(Dinheiro(n[u"nfvc"].AsFloat()), 10, true)
              + Esq(n[u"nfopnfcod"].AsString() + QStringLiteral(" - ") + n[u"opnfdes"].AsString().trimmed(), 39, true)
              + Esq(n[u"tcdes"].AsString().trimmed(), 23, true)
              + Esq(n[m_layout == 3 ? u"plpgdes" : u"ppdes"].AsString().trimmed(), 25, true)
              + Esq(n[u"vendedor"].AsString().trimmed(), 25, true));
    }

    QString contaNotas(const QString& antes, int n) const
    {
        // antes brings the opening bracket: 1 gives "(1 NOTA) " and 3 gives "(3 NOTAS) ".
        return antes + QString::number(n) + (n < 2 ? QStringLiteral(" NOTA) ") : QStringLiteral(" NOTAS) "));
    }

    // A footer's trailing blank line only when the page still has room for it.
    void linhaSeCouber()
    {
        if (m_contagem + 1 <= m_linhasPagina)
            linha(QStringLiteral(" "));
    }

    // Runs after passo has added the client's last invoice and before the next row resets the
    // count and total. In each layout the texto lines count as one, with only the trailing blank
    // counted apart.
    void rodapeCliente()
    {
        caber(1);
        if (m_layout == 1) {
            texto(Esq(QStringLiteral("TOTAL : "), 110, true) + Esq(contaNotas(QStringLiteral("("), m_notasCliente), 9, true)
                  + Dir(Dinheiro(m_totalCliente), 18, true));
            texto(QString(137, u'-'));
            m_contagem += 1;
            linhaSeCouber();
            return;
        }
        if (m_layout == 2) {
            texto(QString(23, u'-'));
            texto(Esq(contaNotas(QStringLiteral(" ("), m_notasCliente), 15, true) + Esq(Dinheiro(m_totalCliente), 15, true));
            m_contagem += 1;
            linhaSeCouber();
            return;
        }
        // The block below writes seven lines and counts one. The blank after it needs antes + 2
        // within the page: at 59 of 61 it is written, at 60 it is left out.
        const int antes = m_contagem;
        texto(QString(23, u'-'));
        texto(Esq(QStringLiteral(" (") + QString::number(m_notasCliente)
                      + (m_notasCliente < 2 ? QStringLiteral(" NOTA) ") : QStringLiteral(" NOTAS) ")),
                  15, true)
              + Esq(Dinheiro(m_totalCliente), 15, true));
        texto(QStringLiteral(" "));
        texto(Esq(QStringLiteral("Qtde Itens: "), 25) + Esq(QStringLiteral("Qtde Volumes: "), 25));
        texto(QStringLiteral(" "));
        texto(QString(20, u' ') + AlinharTexto(QString(58, u'_'), 60, u'c', false)
              + AlinharTexto(QString(22, u'_'), 30, u'c', false) + QString(27, u'_'));
        texto(QString(20, u' ') + AlinharTexto(QStringLiteral("Assinatura do resp. pelo recolhimento da mercadoria"), 60, u'c', false)
              + AlinharTexto(QStringLiteral("R.G."), 30, u'c', false) + AlinharTexto(QStringLiteral("Matricula"), 27, u'c', false));
        m_contagem += 1;
        if (antes + 2 <= m_linhasPagina)
            linha(QStringLiteral(" "));
    }

    void rodapeLocalidade()
    {
        caber(1);
        texto(Esq(QStringLiteral("TOTAL DA LOCALIDADE: ") + m_localidade + QStringLiteral(" - ") + m_descLocalidade, 60)
              + Esq(contaNotas(QStringLiteral("  ("), m_notasLocalidade), 10) + Dir(Dinheiro(m_totalLocalidade), 20));
        m_contagem += 1;
        linhaSeCouber();
    }

    // The invoice's installments: counted as bank slips and trade bills in both modes, in detail two cells a line.
    void parcelas(TQuery& notas)
    {
        TQuery parcelas(QStringLiteral("Select cprpgcprcod,cprpgcod,cprpgdvenc,cprpgv,tctdoc From cprpg join cpr on "
                                       "cprtipo='CRC' and cprdocnum = :0 and cprdocserie = :1 and cprparcod = :2 and "
                                       "cprempparcod = :3 and cprpgcprcod = cprcod and cprpgcprempparcod = cprempparcod "
                                       "join tc on cprpgtccod = tccod order by cprpgcprcod, cprpgcod"));
        parcelas.Open(QVariantList{notas[u"nfnum"].AsInteger(), notas[u"nfserie"].AsString(),
                                   notas[u"nfparcod"].AsInteger(), m_empresa});
        QStringList celulas;
        for (parcelas.First(); !parcelas.Eof(); parcelas.Next()) {
            const QString doc = parcelas[u"tctdoc"].AsString().trimmed();
            // The comparison adds 1 when it holds; an installment of another document type goes
            // into neither count.
            m_boletos += doc == QLatin1String("BO");
            m_duplicatas += doc == QLatin1String("DP");
            celulas << u'[' + Esq(parcelas[u"cprpgcprcod"].AsString() + u'-' + parcelas[u"cprpgcod"].AsString(), 8) + doc
                           + AlinharTexto(parcelas[u"cprpgdvenc"].AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy")),
                                          12, u'c', false)
                           + Dir(Dinheiro(parcelas[u"cprpgv"].AsFloat()), 11) + u']';
        }
        if (!m_detalhe)
            return;
        // Three installments give two lines: the first with the label and two cells, the second
        // with nine blanks, the width of the label, and the last cell alone.
        for (qsizetype i = 0; i < celulas.size(); i += 2)
            linha((i == 0 ? QStringLiteral("Faturas: ") : QString(9, u' ')) + celulas[i]
                  + (i + 1 < celulas.size() ? QStringLiteral("   ") + celulas[i + 1] : QString()));
    }

    // The orders whose items the invoice carries, each with its seller, phones and observation wrapped in 35.
    void pedidos(TQuery& notas)
    {
        linha(Esq(QStringLiteral("Pedido"), 9, true) + Esq(QStringLiteral("Ped.Cliente"), 12, true)
              + Esq(QStringLiteral("Vendedor"), 55, true) + Esq(QStringLiteral("Fone"), 13, true)
              + Esq(QStringLiteral("Cel"), 13, true) + Esq(QStringLiteral("Observacao"), 35, true));
        // The inner distinct brings an order with several items on the invoice down to one row;
        // the left join keeps an order whose seller is not found.
        TQuery pv(QStringLiteral("Select pvcod,pvcodrem,pvparcod,pardes,parfone,parcel,pvobs from (Select distinct "
                                 "nfippcod,nfinfempparcod from nfi where nfinfnum=:0 and nfinfserie=:1 and nfinfparcod=:2 "
                                 "and nfinfempparcod=:3) as p join pv on pvcod=p.nfippcod and pvempparcod=p.nfinfempparcod "
                                 "left join par on pvparcod=parcod order by pvcod"));
        pv.Open(QVariantList{notas[u"nfnum"].AsInteger(), notas[u"nfserie"].AsString(), notas[u"nfparcod"].AsInteger(),
                             notas[u"nfempparcod"].AsInteger()});
        for (pv.First(); !pv.Eof(); pv.Next()) {
            const auto s = [&pv](const char16_t* c) { return pv[c].AsString().trimmed(); };
            // obs.value(0) gives an empty cell when there are no wrapped lines, where obs[0] would
            // read past the list. Lines from the second on follow by themselves, each counted and
            // able to break the page.
            const QStringList obs = QuebrarTextoLinhas(s(u"pvobs"), 35, true, true);
            linha(Esq(FormatFloat(QStringLiteral("00000000"), pv[u"pvcod"].AsInteger()), 9, true) + Esq(s(u"pvcodrem"), 12, true)
                  + Esq(FormatFloat(QStringLiteral("00000000"), pv[u"pvparcod"].AsInteger()) + u'-' + s(u"pardes"), 55, true)
                  + Esq(s(u"parfone"), 13, true) + Esq(s(u"parcel"), 13, true) + Esq(obs.value(0), 35, true));
            for (qsizetype i = 1; i < obs.size(); ++i)
                linha(QString(99, u' ') + Esq(obs[i], 35, true));
        }
    }

    double pesoBruto() const
    {
        // The weight of an item's unit comes from nfiuvecod; when that is null, from the product,
        // uvessegcod and company instead, and a missing weight is 0. So 10 units of 2.5 add 25,
        // and an item with no weight adds nothing. The outer coalesce covers a load with no items.
        return AbrirConsultaValor(QStringLiteral("select coalesce(sum(nfiqtde * coalesce(a.uvepesobruto, b.uvepesobruto, 0)), "
                                                 "0) from nf join nfi on nfpvcarcod=:0 and nfempparcod=:1 and nfinfnum=nfnum "
                                                 "and nfinfserie=nfserie and nfinfparcod=nfparcod and nfinfempparcod="
                                                 "nfempparcod and nfsta <> 'EX' join opnf on nfopnfcod = opnfcod and ")
                                      + m_passo
                                      + QStringLiteral("left join uve a on a.uvecod = nfiuvecod left join uve b on "
                                                       "nfiuvecod is null and b.uveestprocod=nfipprocod and "
                                                       "b.uvessegcod=nfipuvessegcod and b.uveestempparcod=nfinfempparcod"),
                                  QVariantList{m_carga, m_empresa})
            .toDouble();
    }

    // The load's installments by collection type: of its valid invoices of the company (layout 2 and the manifest:
    // of the section's operations only, so each section's block shows its own totals).
    void cobrancas(const std::function<void(const QString&, double)>& escrever) const
    {
        // Each collection type gives one call of escrever with its name and sum, ordered by name,
        // so the caller decides the layout of the row. m_passo uses opnfsta, which is why it comes
        // with the join of opnf.
        TQuery q(QStringLiteral("select tctdoc,tcdes, Sum(cprpgv) as cprpgv,count(cprpg) as cprpg from nf join cpr on "
                                "nfpvcarcod=:0 and nfempparcod = :1 and nfsta <> 'EX' and cprdocnum = nfnum and "
                                "cprdocserie=nfserie and cprparcod=nfparcod and cprempparcod=nfempparcod join cprpg on "
                                "cprpgcprcod = cprcod and cprpgcprempparcod=cprempparcod join tc on tccod = cprpgtccod ")
                 + (m_layout != 1 ? QStringLiteral("join opnf on nfopnfcod = opnfcod and ") + m_passo : QString())
                 + QStringLiteral("group by tctdoc,tcdes order by tcdes"));
        q.Open(QVariantList{m_carga, m_empresa});
        for (q.First(); !q.Eof(); q.Next())
            escrever(q[u"tcdes"].AsString().trimmed(), q[u"cprpgv"].AsFloat());
    }

    // Writes the totals of the load just read and then zeroes them, so that the next load or
    // section starts from nothing. It uses m_carga and m_passo in its queries and so must run
    // before either changes.
    void fecharCarga()
    {
        const double peso = pesoBruto();
        linha(QString(137, u'='));
        linha(Esq(QStringLiteral("TOTAL GERAL :"), 30) + Dir(Dinheiro(m_total), 20));
        linha(QStringLiteral(" "), true);
        if (m_layout == 1) {
            cobrancas([&](const QString& des, double v) {
                linha(Esq(QStringLiteral("TOTAL EM "), 9) + Esq(des + u':', 15) + Dir(Dinheiro(v), 26));
            });
            const struct {
                const char* rotulo;
                int valor;
            } contas[] = {{"NUM. NOTAS FISCAIS :", m_notas},     {"NUM. BOLETAS BANCARIAS :", m_boletos},
                          {"NUM. DUPLICATAS :", m_duplicatas},   {"NUM. LOCALIDADES :", m_localidades},
                          {"NUM. ENTREGAS :", m_entregas}};
            for (const auto& c : contas)
                linha(Esq(QString::fromLatin1(c.rotulo), 30) + Dir(QString::number(c.valor), 20));
            linha(Esq(QStringLiteral("PESO BRUTO DA CARGA :"), 30) + Dir(Dinheiro(peso), 20));
        } else {
            const QString regua = QStringLiteral("   ") + QString(48, u'-');
            linha(regua);
            // The title row and the rows below are 52 characters wide (31 + 21 and 30 + 22), which
            // puts the closing bars in one column.
            linha(QStringLiteral("  | TOTAL DOS TIPO DE COBRANCA ") + Dir(QStringLiteral("|"), 21));
            cobrancas([&](const QString& des, double v) {
                linha(Esq(QStringLiteral("  | ") + des + u':', 30) + Dir(Dinheiro(v) + QStringLiteral(" |"), 22));
            });
            linha(regua);
            linha(Esq(QStringLiteral("  | NUM. LOCALIDADES :"), 30) + Dir(QString::number(m_localidades) + QStringLiteral(" |"), 22));
            linha(Esq(QStringLiteral("  | NUM. ENTREGAS :"), 30) + Dir(QString::number(m_entregas) + QStringLiteral(" |"), 22));
            linha(Esq(QStringLiteral("  | PESO BRUTO DA CARGA :"), 30) + Dir(Dinheiro(peso) + QStringLiteral(" |"), 22));
            linha(regua);
            texto(QStringLiteral(" "));
            if (m_layout == 3) {
                texto(QString(137, u'='));
                // Layout 3 leaves before the observations, so it resets here; a counter added
                // later must be zeroed here as well as at the end of the method.
                m_notas = m_boletos = m_duplicatas = m_localidades = m_entregas = 0;
                m_total = 0;
                return;
            }
            // The observations of this load's orders only (of the section's operations).
            TQuery obs(QStringLiteral("select distinct pvobsmapa,pvcod from nf join opnf on nfpvcarcod = :0 and nfempparcod= :1 and nfsta <> 'EX'  and nfopnfcod = opnfcod and ")
                       + m_passo
                       + QStringLiteral("join nfi on nfnum = nfinfnum and nfserie = nfinfserie and nfempparcod = "
                                        "nfinfempparcod and nfparcod = nfinfparcod join pv on pvcod = nfippcod and "
                                        "pvempparcod=nfinfempparcod join cli on nfparcod=cliparcod order by pvcod"));
            obs.Open(QVariantList{m_carga, m_empresa});
            if (!obs.IsEmpty()) {
                texto(QStringLiteral("OBS:"));
                // simplified turns line breaks inside a note into single blanks, so each order
                // takes one line, cut at 51 characters. These lines are not counted and do not
                // break the page.
                for (obs.First(); !obs.Eof(); obs.Next())
                    texto(Esq(QStringLiteral("Ped:") + obs[u"pvcod"].AsString() + u'-'
                                  + obs[u"pvobsmapa"].AsString().simplified(),
                              51, true));
            }
            texto(QString(137, u'='));
        }
        m_notas = m_boletos = m_duplicatas = m_localidades = m_entregas = 0;
        m_total = 0;
    }

    const int m_layout;
    const QString m_cargas;
    const bool m_porta;
    const QString m_titulo;
    const int m_linhasPagina;
    QString m_data, m_hora, m_passo;
    // m_contagem is the count of the current page, set by cabecalhoPagina, and m_pagina the page
    // within the load.
    int m_empresa = 0, m_carga = 0, m_pagina = 0, m_contagem = 0;
    QDateTime m_dataCarga;
    QPair<int, QString> m_motorista, m_transportadora;
    int m_notas = 0, m_boletos = 0, m_duplicatas = 0, m_localidades = 0, m_entregas = 0;
    double m_total = 0;
    // The manifest's per-client blocks: the section's marker, the contacts option, the client's count and total.
    QChar m_marca;
    bool m_contatos = false;
    int m_notasCliente = 0, m_notasLocalidade = 0;
    double m_totalCliente = 0, m_totalLocalidade = 0;
    // Detail mode of layouts 1 and 2; the current locality's code and description for its footer.
    const bool m_detalhe;
    QString m_localidade, m_descLocalidade;
    QByteArray m_saida;
};

void Imprimir(int Layout, const QList<int>& Cargas, const QString& Porta, const QString& Titulo, bool Resumido)
{
    // The whole text is built first, so an exception from a query leaves nothing sent to the port.
    const QByteArray texto = TRomaneio(Layout, Cargas, Porta, Titulo, Resumido).Executar();
    if (texto.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não existe nada a ser impresso."), tmInformacao);
        return;
    }
    ImprimirTextoEscolhido(Porta, texto, QStringLiteral("Romaneio.txt"));
}

} // namespace

QByteArray TextoRomaneioLayout1(const QList<int>& Cargas, const QString& Porta, const QString& Titulo, bool Resumido)
{
    return TRomaneio(1, Cargas, Porta, Titulo, Resumido).Executar();
}

QByteArray TextoRomaneioLayout2(const QList<int>& Cargas, const QString& Porta, const QString& Titulo, bool Resumido)
{
    return TRomaneio(2, Cargas, Porta, Titulo, Resumido).Executar();
}

void ImprimirRomaneioLayout1(const QList<int>& Cargas, const QString& Porta, const QString& Titulo, bool Resumido)
{
    Imprimir(1, Cargas, Porta, Titulo, Resumido);
}

void ImprimirRomaneioLayout2(const QList<int>& Cargas, const QString& Porta, const QString& Titulo, bool Resumido)
{
    Imprimir(2, Cargas, Porta, Titulo, Resumido);
}

QByteArray TextoRomaneioEntrega(const QList<int>& Cargas, const QString& Porta)
{
    return TRomaneio(3, Cargas, Porta, QString::fromLatin1(kTituloRomaneioEntrega)).Executar();
}

void ImprimirRomaneioEntrega(const QList<int>& Cargas, const QString& Porta)
{
    Imprimir(3, Cargas, Porta, QString::fromLatin1(kTituloRomaneioEntrega), false);
}

void ImprimirRomaneio(const QList<int>& Cargas, const QString& Porta, const QString& Titulo, bool Resumido)
{
    // Only "1" selects layout 1; any other setting, an empty one too, gives layout 2. The delivery
    // layout is reached only through its own functions.
    const bool layout1 = AbrirConsultaValor(QStringLiteral("select ConfLayOutRom from conf where confempparcod = :0"),
                                            Sessao().Empresa)
                             .toString()
                             .trimmed()
                         == QLatin1String("1");
    Imprimir(layout1 ? 1 : 2, Cargas, Porta, Titulo, Resumido);
}

} // namespace tavoren

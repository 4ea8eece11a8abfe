/*
 * Seeds a database for finalisation tests and reads back what a run left in it. SetUp inserts the
 * rows the tests share, and nota then adds an invoice with its entry and installments. After that
 * a test opens the installments through parcelas, ticks some with marcar, and types payments with
 * TDocumentos::incluir. Both data sets have cached updates on, and their data sources stand in for
 * the screen's. The invoices must be inserted before parcelas is called, because its query opens
 * in the constructor. Finally escrito condenses four tables into one string to compare.
 */
#pragma once
// Fixture of the finalisation tests: a cash desk closed on 10/01/2026, the collection types finalisation reads, a
// client with a credit balance, a load, and invoices whose installments are built per test.

#include "finance/services/UnServicoEfetivacaoComContas.h"
#include "framework/data/DataSet.h"
#include "tests/support/CadastroTest.h"

#include <memory>

namespace tavoren::test {

class EfetivacaoTest : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        // Desk 2 gets no closing row, so only desk 1 has a closed day. The configuration of
        // company 1 is updated, not inserted: its row must already exist, or the update would
        // change nothing without an error.
        sql("insert into cx (cxcod, cxdes) values (1, 'CAIXA GERAL'), (2, 'CAIXA NOVO');"
            "insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech) values (1, 1, '2026-01-10');"
            "insert into tc (tccod, tcdes, tctdoc, tcbaidoc, tccancdoc, tclancx) values "
            " (1, 'DINHEIRO', 'DH', 'S', 'N', 'S'), (2, 'BOLETO', 'BO', 'N', 'N', 'S'),"
            " (3, 'CHEQUE', 'CH', 'N', 'N', 'S'), (4, 'PERMUTA', 'PE', 'S', 'S', 'S'),"
            " (5, 'DEPOSITO', 'DP', 'S', 'N', 'N'), (6, 'DEVOLUCAO', 'DC', 'S', 'N', 'N');"
            "update conf set confcontatroco = 9 where confempparcod = 1;"
            "insert into par (parcod, pardes, parfan) values (50, 'MERCADO BOM PRECO LTDA', 'BOM PRECO');"
            "insert into cli (cliparcod, clicred) values (50, 100);"
            "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfesp) "
            "values (500, 'VENDA', 'S', 'VE', 'C', 'NF');"
            "insert into car (carcod, carempparcod, carsta, carcadhorario) values (7, 1, 'FT', '2026-02-01 08:00');");
    }

    // The UTF-8 buffer is a temporary that lives until the end of the full expression, so the
    // pointer stays valid during exec. Nothing is escaped here; callers supply complete SQL.
    void executar(const QString& texto) { db().exec(texto.toUtf8().constData()); }

    // An invoice of load 7 with one entry whose installments have these values (collection type `tc`), open.
    void nota(int codigo, const QList<const char*>& valores, int tc = 1, const char* credito = "0")
    {
        // The one code serves as invoice code, invoice number, entry code and entry document
        // number, so it must be new in each call. The invoice value stays 0 whatever the
        // installments add up to.
        executar(QStringLiteral("insert into nf (nfcod, nfempparcod, nfnum, nfparcod, nfsta, nfvl, nfcarcod, "
                           "nfvlcreddevol, nfdtemi, nfopnfcod) values (%1, 1, %1, 50, 'FT', 0, 7, %2, '2026-02-01', 500);"
                           "insert into nfe (nfe_nfcod, nfe_infprot_nprot) values (%1, '143260000001')")
                .arg(codigo)
                .arg(QString::fromLatin1(credito))
                );
        executar(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprnfcod, cprdevparcod, cprrcaparcod, "
                           "cprdocnum, cprdocserie, cprdemi, cpr_cart_codigo, cpr_conta_id, cpr_cc_id, cpr_notafiscal) "
                           "values (1, %1, 'CRC', %1, 50, 0, %1, '1', '2026-02-01', 1, 3, 4, '%1')")
                .arg(codigo)
                );
        // nota(10, {"60", "40"}) gives installment 1 of 60, due 2026-03-01, '1/2', '10-1', and
        // installment 2 of 40, due 2026-03-02, '2/2', '10-2'. The day is a '0' followed by the
        // installment number, so the dates fit one to nine values. An empty list leaves an entry
        // without installments.
        for (int i = 0; i < valores.size(); ++i)
            executar(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgsta, cprpgv, "
                               "cprpgtccod, cprpgdvenc, cprpgdvenco, cprpgparc, cprpgnumdoc) "
                               "values (1, %1, %2, 'A', %3, %4, '2026-03-0%2', '2026-03-0%2', '%2/%5', '%1-%2')")
                    .arg(codigo)
                    .arg(i + 1)
                    .arg(QString::fromLatin1(valores[i]))
                    .arg(tc)
                    .arg(valores.size())
                    );
    }

    // The open installments of the invoices, in a data set as the screen keeps them.
    struct TParcelas {
        TQuery Query;
        // Holds the address of Query, so it is declared after it and destroyed before it.
        TDataSource Ds{&Query};
        explicit TParcelas(TDatabase& banco, const QList<int>& notas)
            : Query(SQLParcelasEfetivacao(TTipoEfetivacao::NF, notas))
        {
            Query.SetDatabase(&banco);
            Query.SetCachedUpdates(true);
            Query.Open();
        }
        // Marks the installments (1-based rows; none: all) with today's payment date.
        TParcelas& marcar(const QList<int>& linhas = {})
        {
            // Rows not listed are left as they were, so marks from successive calls add up. The
            // loop leaves the cursor at the end of the set.
            for (Query.First(); !Query.Eof(); Query.Next())
                if (linhas.isEmpty() || linhas.contains(Query.RecNo())) {
                    Query.Edit();
                    Query["check"].SetAsString(QStringLiteral("X"));
                    Query["cprpgdpag"].SetAsDate(QDate::currentDate());
                    Query.Post();
                }
            return *this;
        }
    };
    std::unique_ptr<TParcelas> parcelas(const QList<int>& notas, TDatabase& banco = dbkuo())
    {
        // Building the object in place on the heap keeps the address of Query fixed, which Ds
        // depends on, while the test passes the pointer around.
        return std::make_unique<TParcelas>(banco, notas);
    }

    // Payment documents typed by the user.
    struct TDocumentos {
        TQuery Query{SQLDocumentosEfetivacao()};
        TDataSource Ds{&Query};
        TDocumentos()
        {
            Query.SetCachedUpdates(true);
            Query.Open();
        }
        // tc, value, change, credit posted, credit used, discount
        TDocumentos& incluir(int tc, const char* tctdoc, const char* valor, const char* troco = "0",
                             const char* lanc = "0", const char* bai = "0", const char* desc = "0")
        {
            Query.Append();
            Query["docempparcod"].SetAsInteger(1);
            // Each document added carries code 0, so the code cannot tell two of them apart.
            Query["doccod"].SetAsInteger(0);
            Query["doctipo"].SetAsString(QStringLiteral("CRC"));
            Query["docsta"].SetAsString(QStringLiteral("LA"));
            Query["docdvenc"].SetAsDate(QDate(2026, 3, 1));
            Query["doctccod"].SetAsInteger(tc);
            // Not looked up from the collection type: the caller must pass the pair that SetUp
            // inserted, such as 1 with "DH".
            Query["tctdoc"].SetAsString(QString::fromLatin1(tctdoc));
            // Amounts are passed as text, which keeps binary floating point out of values such as
            // "0.10".
            Query["docv"].SetAsString(QString::fromLatin1(valor));
            Query["doctroco"].SetAsString(QString::fromLatin1(troco));
            Query["doclanccredcli"].SetAsString(QString::fromLatin1(lanc));
            Query["docbaicredcli"].SetAsString(QString::fromLatin1(bai));
            Query["docdesc"].SetAsString(QString::fromLatin1(desc));
            Query["docdevparcod"].SetAsInteger(50);
            Query["doc_conta_id"].SetAsInteger(3);
            Query["doc_cc_id"].SetAsInteger(4);
            Query["docnum"].SetAsString(QStringLiteral("D1"));
            Query["docdlan"].SetAsDateTime(QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
            Query.Post();
            return *this;
        }
    };

    // What finalisation wrote: titles (status, value), installments open, movements (type, value), links.
    QString escrito()
    {
        // One open installment and nothing written gives " | 10/1A |  | cde 0": string_agg over no
        // rows is null, and coalesce turns it into an empty section. The tables are read whole, so
        // every invoice of the test appears, and the explicit ordering keeps the text stable.
        return linhas("select coalesce(string_agg(docsta || ' ' || docv::numeric(15,2), ', ' order by doccod), '') "
                      "from doc") +
               QStringLiteral(" | ") +
               linhas("select coalesce(string_agg(cprpgcprcod || '/' || cprpgcod || cprpgsta, ' ' "
                      "order by cprpgcprcod, cprpgcod), '') from cprpg") +
               QStringLiteral(" | ") +
               linhas("select coalesce(string_agg(cxmvtipo || ' ' || cxmvv::numeric(15,2), ', ' order by cxmvcod), "
                      "'') from cxmv") +
               QStringLiteral(" | cde ") + linhas("select count(*) from cde");
    }
};

} // namespace tavoren::test

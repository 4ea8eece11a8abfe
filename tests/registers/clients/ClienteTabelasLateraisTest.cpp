/*
 * Exercises TClienteTabelasLaterais, the cached side tables of one client, without a form. Abrir
 * loads the rows of a client, or starts with code 0 for one being created; the tests edit the
 * cached datasets, and Gravar writes them all under the code it receives. Saves run inside a
 * transaction, and the results are compared as text, with commas between columns and semicolons
 * between rows. The cases follow the renumbering of sequences, the code given to a new client's
 * rows, what survives a rollback, and the checks on price books and addresses.
 */
#include "TabelasLateraisTest.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"

#include <QDate>

using namespace tavoren;

namespace {

class ClienteTabelasLateraisTest : public test::TabelasLateraisTest {
protected:
    // The collection types of the cache in their order, as "type:seq,...".
    static QString Tipos(TClienteTabelasLaterais& t)
    {
        QStringList l;
        // Walks the dataset with its own cursor, which is left at the end; a caller that needs a
        // particular row must locate it again.
        for (t.QueryCliTC.First(); !t.QueryCliTC.Eof(); t.QueryCliTC.Next())
            l << QStringLiteral("%1:%2").arg(t.QueryCliTC["clitctccod"].AsInteger()).arg(t.QueryCliTC["clitcseq"].AsInteger());
        return l.join(u',');
    }
    // Takes alternating field names and values: "clircod", 1, "clirtipo", "P" sets two fields. A
    // last name without a value is ignored. Post runs the dataset's checks, so a refused row
    // throws from here.
    static void Adicionar(TQuery& q, const QVariantList& pares)
    {
        q.Append();
        for (int i = 0; i + 1 < pares.size(); i += 2)
            q.FieldByName(pares[i].toString()).SetValue(pares[i + 1]);
        q.Post();
    }
    // One row in each table of a client being created (code still 0).
    static void PreencherTudo(TClienteTabelasLaterais& t)
    {
        // The empty QVariant leaves the birth date null, which Escrito later shows as "null".
        Adicionar(t.QueryCliSoc, {"clisoccpf", "11144477735", "clisocdes", "SOCIO", "clisocdnasc", QVariant()});
        Adicionar(t.QueryCliR, {"clircod", 1, "clirtipo", "P", "clircontato", "PESSOAL"});
        Adicionar(t.QueryCliR, {"clircod", 2, "clirtipo", "C", "clircontato", "COMERCIAL", "clir_maior_compra", 1500.5});
        // The personal reference was entered as 1 and the commercial one as 2; this call swaps
        // them, commercial first.
        t.ReordenarReferencias();
        Adicionar(t.QueryCliBan, {"clibanbancod", 2, "clibanag", "0001", "clibancc", "123-4"});
        Adicionar(t.QueryCliPCred, {"clipcredpcredcod", 1, "clipcredobs", "CONSULTADO"});
        t.GravarTipoCobranca(3, 1);
        Adicionar(t.QueryCliRCA, {"clircarcaparcod", 51});
        Adicionar(t.QCliPlPg, {"cliplpgplpgcod", 5, "cliplpgacao", "Insercao de plano"});
        // No Append here: this dataset already holds one row per company, and choosing a book
        // means editing the row of that company.
        t.QCliLP.First();
        t.QCliLP.Edit();
        t.QCliLP["lpcod"].SetAsInteger(11);
        t.QCliLP.Post();
        Adicionar(t.QCliEnd, {"cliendseq", 1, "cliendtipo", "E", "cliendrua", "RUA A", "cliendbai", "CENTRO",
                              "cliendmuncod", 10, "cliendloccod", 1});
    }
    // Joins nine groups with "|", one for each side table, so a client without rows gives exactly
    // eight bars. Generated keys are compared with zero and not printed, since their values depend
    // on what the sequences issued before.
    QString Escrito(int cliente)
    {
        const QString c = QString::number(cliente);
        return linhas("select clisoccpf, clisocdes, coalesce(clisocdnasc::text, 'null') from clisoc where clisoccliparcod = " + c)
            + "|" + linhas("select clircod, clirtipo, clircontato from clir where clircliparcod = " + c + " order by clircod")
            + "|" + linhas("select clibanbancod, clibanag, clibanid > 0 from cliban where clibancliparcod = " + c)
            + "|" + linhas("select clipcredpcredcod from clipcred where clipcredcliparcod = " + c)
            + "|" + linhas("select clitctccod, clitcseq from clitc where clitccliparcod = " + c)
            + "|" + linhas("select clircarcaparcod from clirca where clircacliparcod = " + c)
            + "|" + linhas("select cliplpgplpgcod from cliplpg where cliplpgcliparcod = " + c)
            + "|" + linhas("select clilpempparcod, clilplpcod, clilpcadusuparcod, clilpacao from clilp where clilpcliparcod = " + c)
            + "|" + linhas("select cliendseq, cliendrua, cliendcod > 0 from cliend where cliendcliparcod = " + c);
    }
};

TEST_F(ClienteTabelasLateraisTest, CollectionTypesMoveOutOfTheWayAndAreRenumbered)
{
    struct Caso {
        // Sequences start at 1 and have no gaps once GravarTipoCobranca returns, whatever number
        // was asked for.
        const char* inicio; // rows inserted in this order as type:seq
        int tipo, sequencia;
        const char* esperado;
    };
    const Caso casos[] = {
        {"1:1,2:2", 2, 1, "2:1,1:2"},          // B to 1 while A holds 1: A goes down to 2
        {"1:1", 3, 1, "1:1,3:2"},              // a new C at 1: A takes 0, then renumbered ahead of C
        {"1:1,2:2,3:3", 1, 3, "2:1,3:2,1:3"},  // A to the end: C moves up
        {"1:1,2:2", 3, 9, "1:1,2:2,3:3"},      // beyond the end: renumbered to the next place
    };
    for (const Caso& c : casos) {
        // The previous case saved its rows for the same client, so they are cleared before the
        // next starting state is inserted.
        sql("delete from clitc");
        for (const QString& par : QString::fromLatin1(c.inicio).split(u',')) {
            const auto p = par.split(u':');
            sql(QStringLiteral("insert into clitc values (100, %1, %2)").arg(p[0], p[1]).toUtf8().constData());
        }
        TClienteTabelasLaterais t;
        t.Abrir(100);
        t.GravarTipoCobranca(c.tipo, c.sequencia);
        // The order is checked in the cache first and in the table after the save, which separates
        // a renumbering error from a writing error.
        EXPECT_EQ(Tipos(t), QString::fromLatin1(c.esperado)) << c.inicio << " / " << c.tipo << ':' << c.sequencia;
        EXPECT_TRUE(t.TiposCobrancaAlterados());
        GravarTabelas(t, 100);
        // linhas puts a semicolon between rows, while the expected text uses commas throughout.
        EXPECT_EQ(linhas("select clitctccod || ':' || clitcseq from clitc order by clitcseq").replace(u';', u','),
                  QString::fromLatin1(c.esperado));
    }
}

TEST_F(ClienteTabelasLateraisTest, ANewClientsRowsAreWrittenInTheSaveWithItsCode)
{
    TClienteTabelasLaterais t;
    t.Abrir(0);
    EXPECT_EQ(t.QCliLP.RecordCount(), 2); // one row per company, no book yet
    // The mark follows the book: "N" while the company's row has none, "S" once PreencherTudo has
    // set one.
    EXPECT_EQ(t.QCliLP["presente"].AsString(), QStringLiteral("N"));
    PreencherTudo(t);
    // The cached rows keep code 0 until the save; the real code exists only then.
    EXPECT_EQ(t.QueryCliSoc["clisoccliparcod"].AsInteger(), 0);
    EXPECT_EQ(t.QueryCliBan["CliBanDes"].AsString(), QStringLiteral("BANCO DOIS"));
    EXPECT_EQ(t.QCliLP["presente"].AsString(), QStringLiteral("S"));

    // Gravar writes the side tables alone, so the party and the client are inserted first.
    sql("insert into par (parcod, pardes) values (200, 'NOVO'); insert into cli (cliparcod) values (200)");
    GravarTabelas(t, 200);
    // The price book group has a single row: the other company's row never received a book and is
    // not written.
    EXPECT_EQ(Escrito(200), QStringLiteral("11144477735,SOCIO,null"
                                           "|1,C,COMERCIAL;2,P,PESSOAL"
                                           "|2,0001,t"
                                           "|1"
                                           "|3,1"
                                           "|51"
                                           "|5"
                                           "|1,11,7,INSERÇÃO DE CLILP"
                                           "|1,RUA A,t"));
    EXPECT_FALSE(t.HaAlteracoes());
}

TEST_F(ClienteTabelasLateraisTest, AFailedSaveLeavesNothingAndCanBeRepeated)
{
    TClienteTabelasLaterais t;
    t.Abrir(0);
    PreencherTudo(t);
    // The last table written refers to a locality that does not exist: the whole save is rolled back.
    t.QCliEnd.Edit();
    t.QCliEnd["cliendloccod"].SetAsInteger(99);
    t.QCliEnd.Post();
    // Both clients are inserted outside the failing transaction, so the rollback cannot remove
    // them and the empty result concerns the side tables alone.
    sql("insert into par (parcod, pardes) values (200, 'NOVO'), (201, 'NOVO'); insert into cli (cliparcod) values (200), (201)");
    int dono = 0;
    // The exception must get out of Executar after the rollback, so that the caller learns of the
    // failure. The address of dono merely identifies who owns the transaction.
    EXPECT_ANY_THROW(TControleTransacao::Executar(&dono, [&] { t.Gravar(200); }));
    EXPECT_EQ(Escrito(200), QStringLiteral("||||||||"));
    // The changes must stay pending after a rollback. If the cache took them as saved, the second
    // attempt would write nothing.
    EXPECT_TRUE(t.HaAlteracoes());

    // Corrected and saved again, as a new client takes a new code on the second attempt: every row follows it.
    t.QCliEnd.Edit();
    t.QCliEnd["cliendloccod"].SetAsInteger(1);
    t.QCliEnd.Post();
    GravarTabelas(t, 201);
    // No row may keep the code of the first attempt: 200 stays empty and everything appears under
    // 201.
    EXPECT_EQ(Escrito(200), QStringLiteral("||||||||"));
    EXPECT_EQ(valor("select count(*) from clir where clircliparcod = 201"), QStringLiteral("2"));
    EXPECT_EQ(valor("select count(*) from cliend where cliendcliparcod = 201"), QStringLiteral("1"));
    EXPECT_EQ(valor("select count(*) from cliban where clibancliparcod = 201"), QStringLiteral("1"));
}

TEST_F(ClienteTabelasLateraisTest, ReferencesAreNumberedCommercialFirstAndAboveStoredOnes)
{
    // The stored personal reference holds number 1, the place the new commercial one must take.
    sql("insert into clir (clircliparcod, clircod, clirtipo, clircontato) values (100, 1, 'P', 'ANTIGA')");
    TClienteTabelasLaterais t;
    t.Abrir(100);
    Adicionar(t.QueryCliR, {"clircod", 2, "clirtipo", "C", "clircontato", "NOVA"});
    t.ReordenarReferencias();
    // A row left at 0 (no renumbering after it) takes a number above both the stored and the cached ones.
    Adicionar(t.QueryCliR, {"clircod", 0, "clirtipo", "P", "clircontato", "SEM NUMERO"});
    GravarTabelas(t, 100);
    // NOVA moves from 2 to 1 and ANTIGA from 1 to 2; the row entered with 0 then gets 3, one above
    // the highest.
    EXPECT_EQ(linhas("select clircod, clirtipo, clircontato from clir order by clircod"),
              QStringLiteral("1,C,NOVA;2,P,ANTIGA;3,P,SEM NUMERO"));
}

TEST_F(ClienteTabelasLateraisTest, PriceBooksPerCompanyAreCheckedAndRewrittenOnlyWhenChanged)
{
    int municipio = 0;
    TClienteTabelasLaterais t;
    t.MunicipioCadastro = [] { return 10; }; // GO
    // Captured by reference, so assigning municipio later changes the delivery place without
    // setting the callback again.
    t.MunicipioEntrega = [&] { return municipio; };
    t.Abrir(100);
    ASSERT_EQ(t.QCliLP.RecordCount(), 2);
    EXPECT_TRUE(t.ValoresLivro().isEmpty()); // no delivery municipality: nothing offered
    municipio = 20;
    // Municipality 20 lies in MT, so the lookup now finds the MT book and leaves out the GO one.
    EXPECT_EQ(Lookups::LivroPrecoEstado.Descricao(12, t.ValoresLivro()), QStringLiteral("LIVRO MT UM"));
    EXPECT_EQ(Lookups::LivroPrecoEstado.Descricao(11, t.ValoresLivro()), QString()); // a GO book for an MT delivery

    auto livro = [&](int empresa, int codigo) {
        // On failure ASSERT_TRUE returns from this lambda only, and the test goes on.
        ASSERT_TRUE(t.QCliLP.Locate(QStringLiteral("empparcod"), empresa));
        t.QCliLP.Edit();
        t.QCliLP["lpcod"].SetAsInteger(codigo);
        t.QCliLP.Post();
    };
    // Turns the check into text: the refusal's message, or an empty string when the books are
    // accepted.
    auto recusa = [&] {
        try {
            t.ValidarLivrosGravacao();
        } catch (const TExcecaoDataSet& e) {
            return e.message();
        }
        return QString();
    };
    livro(1, 21); // a book of the other company
    EXPECT_EQ(recusa(), QStringLiteral("o livro selecionado não esta disponível para a empresa"));
    // The delivery place is in MT, yet the book is refused: the save compares it with the state of
    // registration, while the lookup goes by delivery.
    livro(1, 12); // MT book, party in GO
    EXPECT_EQ(recusa(), QStringLiteral("A UF do Livro é diferente da UF de cadastro.\r\nLivro      : LIVRO MT UM\r\n"
                                       "UF Livro   : MT\r\nUF Cadastro: GO"));
    livro(1, 11);
    livro(3, 21);
    EXPECT_EQ(recusa(), QString());
    GravarTabelas(t, 100);
    EXPECT_EQ(linhas("select clilpempparcod, clilplpcod, clilpacao from clilp order by 1"),
              QStringLiteral("1,11,INSERÇÃO DE CLILP;3,21,INSERÇÃO DE CLILP"));

    // Unchanged: nothing rewritten. One book changed: every row of the client rewritten, empty ones left out.
    sql("update clilp set clilpacao = 'MARCA'");
    // The overwritten action text works as a marker: had the save rewritten the rows, "MARCA"
    // would be gone.
    GravarTabelas(t, 100);
    EXPECT_EQ(valor("select count(*) from clilp where clilpacao = 'MARCA'"), QStringLiteral("2"));
    // Code 0 takes the book away from company 3. Company 1 did not change, yet its row is written
    // again and its action text returns.
    livro(3, 0);
    GravarTabelas(t, 100);
    EXPECT_EQ(linhas("select clilpempparcod, clilplpcod, clilpacao from clilp order by 1"),
              QStringLiteral("1,11,INSERÇÃO DE CLILP"));
}

TEST_F(ClienteTabelasLateraisTest, FurtherAddressesRefuseMissingFields)
{
    TClienteTabelasLaterais t;
    t.Abrir(100);
    struct Caso {
        // The one field left empty; the refusal must name it both in the message and in Campo().
        const char* limpar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"cliendseq", "Informe a Sequencia"},   {"cliendtipo", "Informe o Tipo"},
        {"cliendrua", "Informe a Rua"},         {"cliendbai", "Informe o Bairro"},
        {"cliendmuncod", "Informe o Município"}, {"cliendloccod", "Informe a Localidade"},
    };
    for (const Caso& c : casos) {
        t.QCliEnd.Append();
        for (const auto& [campo, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"cliendseq", 1}, {"cliendtipo", "C"}, {"cliendrua", "RUA"}, {"cliendbai", "BAIRRO"},
                 {"cliendmuncod", 10}, {"cliendloccod", 1}})
            if (QLatin1String(campo) != QLatin1String(c.limpar))
                t.QCliEnd.FieldByName(QString::fromLatin1(campo)).SetValue(v);
        try {
            t.QCliEnd.Post();
            // Reached only if Post accepted the incomplete row.
            ADD_FAILURE() << c.limpar;
        } catch (const TExcecaoDataSet& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(e.Campo()->FieldName(), QString::fromLatin1(c.limpar));
        }
        // The refused row is still being inserted after Post throws; cancelling discards it before
        // the next Append.
        t.QCliEnd.Cancel();
    }
    EXPECT_TRUE(t.QCliEnd.IsEmpty());
}

} // namespace

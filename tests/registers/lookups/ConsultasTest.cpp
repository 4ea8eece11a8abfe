// The postal-code and company-registry lookups against a stand-in server on loopback.
#include "framework/crud/CadastroParceiro.h"
#include "framework/data/DataSet.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/search/FormL.h"
#include "registers/TelasCadastros.h"
#include "registers/lookups/BuscadorEndereco.h"
#include "registers/lookups/ConsultaCEP.h"
#include "registers/lookups/FormConsultaCNPJReceita2.h"
#include "tests/support/DatabaseTest.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/ServidorHTTPTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace tavoren;
using tavoren::test::ServidorHTTPTeste;

namespace {

// A short limit, so a stalled server ends the request quickly.
TServicosConsulta Servicos(const QString& base, int limiteMs = 400)
{
    TServicosConsulta s;
    s.EnderecoCEP = s.EnderecoCEPTexto = s.EnderecoCNPJ = base;
    // The connection limit has a floor of 2000 ms, so a short overall limit does not also shorten
    // connecting: the default gives 2000 and 400, kLimiteTLSMs gives 30000 for both.
    s.Http.TempoConexaoMs = std::max(2000, limiteMs);
    s.Http.TempoLimiteMs = limiteMs;
    return s;
}

// An https request reads the system's whole trust store before its first byte: tens of milliseconds of CPU,
// many times that on a loaded machine, where the short limit would end it as a stalled server. Cases that
// expect an answer over TLS never wait their limit out, so they get a long one.
constexpr int kLimiteTLSMs = 30000;

// Turns the outcome of acao into text a table case can compare: the message of any std::exception,
// read as UTF-8, or a fixed phrase when nothing was thrown. That phrase equals no expected
// message, so a call that should fail but succeeds shows up as a mismatch. Anything not derived
// from std::exception passes through.
QString Mensagem(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(nenhum erro)");
}

// For the tests that resolve municipalities: dbkuo is opened on the connection parameters
// DatabaseTest supplies, so it can only follow the base SetUp.
class BancoTest : public tavoren::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dbkuo().Open(params()); // the installation's municipalities are there
    }
    void TearDown() override
    {
        // The reverse of SetUp: the connection is closed before the base fixture is torn down.
        dbkuo().Close();
        DatabaseTest::TearDown();
    }
};

// Accented on purpose, and declared as UTF-8 both here and in the content type the test sends, so
// comparing "Praça da Sé" also checks the decoding.
const QByteArray kXmlSe = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xmlcep>\n  <cep>01001-000</cep>\n"
                          "  <logradouro>Praça da Sé</logradouro>\n  <complemento>lado ímpar</complemento>\n"
                          "  <bairro>Sé</bairro>\n  <localidade>São Paulo</localidade>\n  <uf>SP</uf>\n"
                          "  <ibge>3550308</ibge>\n</xmlcep>";

} // namespace

TEST(ConsultaCEP, FillsTheAddressFromTheDigitsTyped)
{
    ServidorHTTPTeste servidor;
    servidor.Responder("/ws/01001000/xml/", {200, kXmlSe, "application/xml; charset=utf-8"});
    // The constructor does the whole lookup. The punctuation is stripped for the request path
    // (01001000), while Cep afterwards holds the service's own form, 01001-000.
    TConsultaCEP consulta(QStringLiteral("01.001-000"), Servicos(servidor.Base()));
    EXPECT_EQ(consulta.Cep, "01001-000");
    EXPECT_EQ(consulta.Logradouro, "Praça da Sé");
    EXPECT_EQ(consulta.Bairro, "Sé");
    EXPECT_EQ(consulta.Localidade, "São Paulo");
    EXPECT_EQ(consulta.Uf, "SP");
    EXPECT_EQ(consulta.Ibge, "3550308");
    EXPECT_EQ(servidor.Pedidos(), QList<QByteArray>{"/ws/01001000/xml/"});
}

// Each case builds one TConsultaCEP, whose constructor must throw exactly the expected text. The
// cases run from input refused locally, through bad answers and a timeout, to addresses that
// cannot be used.
TEST(ConsultaCEP, EveryFailureIsAClearMessage)
{
    ServidorHTTPTeste servidor;
    // "Not found" arrives as HTTP 200 with an erro element, so the status alone does not tell
    // success from failure.
    servidor.Responder("/ws/99999999/xml/", {200, "<?xml version=\"1.0\"?><xmlcep><erro>true</erro></xmlcep>"});
    // Cut off inside an element, as a connection lost midway would leave it; the half-read address
    // must not be used.
    servidor.Responder("/ws/11111111/xml/", {200, "<xmlcep><cep>11111-111</cep><logradouro>Rua"});
    // Well-formed XML, yet expected to be refused: an answer that declares its own entities counts
    // as invalid instead of having &x; expanded into the street.
    servidor.Responder("/ws/22222222/xml/", {200, "<!DOCTYPE xmlcep [<!ENTITY x \"Rua\">]>"
                                                  "<xmlcep><cep>22222-222</cep><logradouro>&x;</logradouro></xmlcep>"});
    // This also parses as XML, but its root is not xmlcep, so a web page served in place of the
    // data is not taken for an empty address.
    servidor.Responder("/ws/33333333/xml/", {200, "<html><body>manutenção</body></html>"});
    servidor.Responder("/ws/44444444/xml/", {500, "erro"});
    servidor.NaoResponder("/ws/55555555/xml/");
    const QString base = servidor.Base();
    const QString recusada = ServidorHTTPTeste::BaseRecusada();
    struct Caso {
        const char* cep;
        QString base;
        QString esperado;
    } casos[] = {
        {"", base, "Informe o número do cep."},
        {"0100100", base, "O número do CEP deve ser composto por 8 bytes."},
        {"010.010-001", base, "O número do CEP deve ser composto por 8 bytes."},
        {"99999-999", base, "Cep não encontrado."},
        {"11111111", base, "Resposta inválida do serviço de CEP."},
        {"22222222", base, "Resposta inválida do serviço de CEP."},
        {"33333333", base, "Resposta inválida do serviço de CEP."},
        {"44444444", base, "O serviço em " + base.mid(7) + " respondeu com o erro HTTP 500."},
        {"55555555", base, "O serviço em " + base.mid(7) + " não respondeu a tempo."},
        {"01001000", recusada, "Não foi possível conectar ao serviço em " + recusada.mid(7) + "."},
        {"01001000", "ftp://127.0.0.1", "Endereço de serviço inválido: ftp://127.0.0.1/ws/01001000/xml/"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        EXPECT_EQ(Mensagem([&] { TConsultaCEP consulta(QString::fromUtf8(c.cep), Servicos(c.base)); }), c.esperado);
    }
    // The refused numbers never reached the service.
    EXPECT_FALSE(servidor.Pedidos().contains("/ws/0100100/xml/"));
    // One request for each of the six registered numbers, 99999999 down to 55555555. The empty,
    // short and long inputs stop earlier, and the last two cases point at other addresses. The
    // count is taken before the TLS attempt below, which goes to this same server.
    EXPECT_EQ(servidor.Pedidos().size(), 6);
    // A peer that does not speak TLS where TLS is configured.
    QString https = base;
    // Only the scheme changes; the port stays, so the TLS handshake meets a server that speaks
    // plain HTTP.
    https.replace("http://", "https://");
    const QString falhaTls
        = Mensagem([&] { TConsultaCEP consulta(QStringLiteral("01001000"), Servicos(https, kLimiteTLSMs)); });
    EXPECT_TRUE(falhaTls.startsWith("Falha na conexão segura com o serviço em " + base.mid(7) + ": "))
        << falhaTls.toStdString();
}

using BuscadorEnderecoTest = BancoTest;

// Covers the decoding of the query string ('+' as a space, %26 as '&' inside a value) and the
// joining of tipo_logradouro and logradouro: "Rua" and "Domingos de Morais" become "Rua Domingos
// de Morais". It needs the database because Buscar also resolves the city to a municipality code.
TEST_F(BuscadorEnderecoTest, ReadsTheQueryStringAndFindsTheMunicipality)
{
    ServidorHTTPTeste servidor;
    // The service writes Latin-1 (%E3 is 'ã'); the CEP goes as a number, without its leading zero.
    servidor.Responder("/web_cep.php?cep=4010100&formato=query_string",
                       {200, "&resultado=1&resultado_txt=sucesso+-+cep+completo&uf=SP&cidade=S%E3o+Paulo"
                             "&bairro=Vila+Mariana&tipo_logradouro=Rua&logradouro=Domingos+de+Morais"});
    servidor.Responder("/web_cep.php?cep=20040020&formato=query_string",
                       {200, "resultado=1&uf=RJ&cidade=Rio+de+Janeiro&bairro=Centro&tipo_logradouro=Avenida"
                             "&logradouro=Rio+Branco+%26+Cia"});
    // A city made of a wildcard matches no municipality.
    servidor.Responder("/web_cep.php?cep=30000000&formato=query_string",
                       {200, "resultado=1&uf=SP&cidade=%25&bairro=X&tipo_logradouro=Rua&logradouro=Y"});
    struct Caso {
        int cep;
        const char* rua;
        const char* bairro;
        const char* cidade;
        const char* uf;
        int municipio;
    } casos[] = {
        {4010100, "Rua Domingos de Morais", "Vila Mariana", "São Paulo", "SP", 3550308},
        {20040020, "Avenida Rio Branco & Cia", "Centro", "Rio de Janeiro", "RJ", 3304557},
        {30000000, "Rua Y", "X", "%", "SP", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        TBuscadorEndereco b(c.cep, Servicos(servidor.Base()));
        // Finding the address and finding its municipality are separate results: the "%" case
        // still returns true with an empty Erro, and only CodigoMunicipio stays 0.
        EXPECT_TRUE(b.Buscar());
        EXPECT_EQ(b.Erro, "");
        EXPECT_EQ(b.Logradouro, QString::fromUtf8(c.rua));
        EXPECT_EQ(b.Bairro, QString::fromUtf8(c.bairro));
        EXPECT_EQ(b.Cidade, QString::fromUtf8(c.cidade));
        EXPECT_EQ(b.Uf, QString::fromUtf8(c.uf));
        EXPECT_EQ(b.CodigoMunicipio, c.municipio);
    }
}

// Unlike TConsultaCEP, this class reports failure through a false return and Erro. It calls
// BuscarEndereco, not Buscar, and runs without the database fixture.
TEST(BuscadorEndereco, NeverThrowsAndKeepsTheReason)
{
    ServidorHTTPTeste servidor;
    // The service's own resultado_txt is not shown to the user; resultado=0 becomes the fixed "Cep
    // não encontrado." message.
    servidor.Responder("/web_cep.php?cep=99999999&formato=query_string",
                       {200, "&resultado=0&resultado_txt=servico+indisponivel%2Fcep+invalido"});
    // Has no resultado field, so it is an invalid answer and not a "not found".
    servidor.Responder("/web_cep.php?cep=11111111&formato=query_string", {200, "<html>erro</html>"});
    servidor.NaoResponder("/web_cep.php?cep=22222222&formato=query_string");
    const QString base = servidor.Base();
    const QString recusada = ServidorHTTPTeste::BaseRecusada();
    struct Caso {
        int cep;
        QString base;
        QString erro;
    } casos[] = {
        {0, base, "Informe o número do cep."},
        {99999999, base, "Cep não encontrado."},
        {11111111, base, "Resposta inválida do serviço de CEP."},
        {22222222, base, "O serviço em " + base.mid(7) + " não respondeu a tempo."},
        {1001000, recusada, "Não foi possível conectar ao serviço em " + recusada.mid(7) + "."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        TBuscadorEndereco b(c.cep, Servicos(c.base));
        EXPECT_FALSE(b.BuscarEndereco());
        EXPECT_FALSE(b.Encontrado);
        EXPECT_EQ(b.Erro, c.erro);
        // A failed search leaves the result fields empty, so a caller cannot pick up a partial
        // address.
        EXPECT_EQ(b.Logradouro, "");
        EXPECT_EQ(b.CodigoMunicipio, 0);
    }
}

TEST_F(BuscadorEnderecoTest, WorkerDeliversOnTheInterfaceThreadAndEndsByItself)
{
    ServidorHTTPTeste servidor;
    servidor.Responder("/web_cep.php?cep=1001000&formato=query_string",
                       {200, "resultado=1&uf=SP&cidade=Sao+Paulo&bairro=Se&tipo_logradouro=Praca&logradouro=da+Se"});
    QLineEdit editCep;
    // Each default differs from the value expected below, so a field the callback did not fill
    // fails its check; -1 also tells "not delivered" apart from 0, "no municipality".
    struct Entrega {
        bool naLinhaDaInterface = false;
        QWidget* controle = nullptr;
        bool encontrado = false;
        QString rua;
        int municipio = -1;
    };
    std::optional<Entrega> entrega;
    // The test never deletes the worker. QPointer turns null when the object is destroyed, which
    // is how the end of the test sees that it disposed of itself.
    QPointer<TThreadBuscadorEndereco> trabalhador = new TThreadBuscadorEndereco(
        1001000, &editCep,
        [&](TBuscadorEndereco& b, QWidget* controle) {
            // The values are copied out here because the finder is only lent to the callback by
            // reference.
            entrega = Entrega{QThread::currentThread() == qApp->thread(), controle, b.Encontrado, b.Logradouro,
                              b.CodigoMunicipio};
        },
        Servicos(servidor.Base()));
    // Nothing is delivered from inside the constructor: the answer comes through the event loop.
    EXPECT_FALSE(entrega.has_value());
    // qWaitFor runs the event loop while it waits, and without that the delivery could not arrive.
    // It is an ASSERT because the lines below dereference the optional.
    ASSERT_TRUE(QTest::qWaitFor([&] { return entrega.has_value(); }, 10000));
    EXPECT_TRUE(entrega->naLinhaDaInterface);
    EXPECT_EQ(entrega->controle, &editCep);
    EXPECT_TRUE(entrega->encontrado);
    EXPECT_EQ(entrega->rua, "Praca da Se");
    // The worker resolves the municipality too, here from "Sao Paulo" without its accent.
    EXPECT_EQ(entrega->municipio, 3550308);
    EXPECT_TRUE(QTest::qWaitFor([&] { return trabalhador.isNull(); }, 10000));
}

TEST(BuscadorEndereco, WorkerSkipsTheCallbackWhenTheControlIsGone)
{
    ServidorHTTPTeste servidor;
    // An unanswered request stays out until the 400 ms limit ends it, which leaves time to delete
    // the control in between.
    servidor.NaoResponder("/web_cep.php?cep=1001000&formato=query_string");
    // On the heap, unlike in the test above, so that it can be destroyed while the worker still
    // refers to it.
    auto* editCep = new QLineEdit;
    bool chamado = false;
    TServicosConsulta s = Servicos(servidor.Base());
    QPointer<TThreadBuscadorEndereco> trabalhador = new TThreadBuscadorEndereco(
        1001000, editCep, [&](TBuscadorEndereco&, QWidget*) { chamado = true; }, s);
    delete editCep; // the screen closed while the request was out
    EXPECT_TRUE(QTest::qWaitFor([&] { return trabalhador.isNull(); }, 10000));
    // Checked only after the worker is gone; any earlier, a late callback could still follow and
    // the check would pass too soon.
    EXPECT_FALSE(chamado);
}

// ---- company data by CNPJ ------------------------------------------------------------------------------------

namespace {

// The phone field carries two numbers and the CEP has both dot and dash, as the import has to
// split and strip them: the party ends up with area code 11, phone 33334444 and CEP 01001000.
const QByteArray kEmpresa = R"({"status":"OK","cnpj":"11.222.333/0001-81","tipo":"MATRIZ","abertura":"15/03/2001",
 "nome":"EMPRESA EXEMPLO LTDA","fantasia":"EXEMPLO","logradouro":"PRAÇA DA SÉ","numero":"100",
 "complemento":"SALA 2","cep":"01.001-000","bairro":"SE","municipio":"SAO PAULO","uf":"SP",
 "email":"contato@exemplo.com.br","telefone":"(11) 3333-4444/ (11) 5555-6666","situacao":"ATIVA",
 "data_situacao":"03/11/2005","capital_social":"1000.00","atividade_principal":[{"code":"1","text":"x"}]})";

// Gives each test its own server, so routes and recorded requests start empty, with one company
// already registered, and an open party data set to which the tests append their own row.
class CNPJTest : public BancoTest {
protected:
    void SetUp() override
    {
        BancoTest::SetUp();
        servidor.Responder("/v1/cnpj/11222333000181", {200, kEmpresa, "application/json; charset=utf-8"});
        Par.Open();
    }

    ServidorHTTPTeste servidor;
    // The party record's columns that the import writes.
    TDataSet Par{TFieldDef("parcod").DataType(TFieldType::ftInteger),
                 TFieldDef("parcnpjcpf").DataType(TFieldType::ftString).Size(18),
                 TFieldDef("pardes").DataType(TFieldType::ftString).Size(80),
                 TFieldDef("parfan").DataType(TFieldType::ftString).Size(80),
                 TFieldDef("parrua").DataType(TFieldType::ftString).Size(60),
                 TFieldDef("parbai").DataType(TFieldType::ftString).Size(60),
                 TFieldDef("parmuncod").DataType(TFieldType::ftInteger),
                 TFieldDef("parcep").DataType(TFieldType::ftString).Size(10),
                 TFieldDef("parfone").DataType(TFieldType::ftString).Size(15),
                 TFieldDef("pardddfone").DataType(TFieldType::ftString).Size(10),
                 TFieldDef("paremail").DataType(TFieldType::ftString).Size(254),
                 TFieldDef("parpaiscod").DataType(TFieldType::ftInteger),
                 TFieldDef("par_dt_abertura_sefaz").DataType(TFieldType::ftDateTime)};
};

// Reads the dialog's result fields in the order of kMostrados; the two lists must be changed
// together. Edit_CNPJ is left out, so a test can type another number and still compare the results
// with the earlier ones.
QStringList Resultados(const TFormConsultaCNPJReceita2& f)
{
    QStringList r;
    for (QLineEdit* e : {f.Edit_Inscricao, f.Edit_Situacao, f.Edit_DtSituacao, f.Edit_DtAbertura, f.Edit_Nome,
                         f.Edit_Fantasia, f.Edit_Endereco, f.Edit_Numero, f.Edit_Complemento, f.Edit_Cep, f.Edit_Fone,
                         f.Edit_email, f.Edit_Bairro, f.Edit_Minicipio, f.Edit_UF})
        r << e->text();
    return r;
}

// The values of kEmpresa as the dialog shows them, still in the registry's format: nothing is
// stripped or split until the import.
const QStringList kMostrados{"11.222.333/0001-81", "ATIVA", "03/11/2005", "15/03/2001", "EMPRESA EXEMPLO LTDA",
                             "EXEMPLO", "PRAÇA DA SÉ", "100", "SALA 2", "01.001-000", "(11) 3333-4444/ (11) 5555-6666",
                             "contato@exemplo.com.br", "SE", "SAO PAULO", "SP"};

} // namespace

TEST_F(CNPJTest, DialogShowsTheDataAndImportsItIntoTheParty)
{
    // ConsultarCNPJReceita creates its own dialog, so the test cannot set Servicos on it and
    // passes the loopback address through the settings instead.
    QSettings s(QStringLiteral("Tavoren"), QStringLiteral("Tavoren"));
    // The trailing slash is deliberate: the request recorded below must still be /v1/cnpj/...,
    // with no doubled slash.
    s.setValue("ServicosConsulta/EnderecoCNPJ", servidor.Base() + "/");
    s.sync();
    // A new client on the party record, saved after the import.
    TControleTransacao::DefinirDatabase(&dbkuo());
    Sessao().Empresa = 1;
    db().exec("create table if not exists cli (cliparcod integer primary key references par (parcod))");
    TUpdateSQL USCli = TUpdateSQL::Table("cli", {"cliparcod"});
    TQuery QueryCli{"select * from cli where cliparcod = :0", {}, &USCli};
    QueryCli.Name = QStringLiteral("QueryCli");
    QueryCli.SetCachedUpdates(true);
    TCadastroParceiro parceiro({QStringLiteral("cli"), QStringLiteral("cliparcod"), u'A', &QueryCli});
    parceiro.Abrir(0);
    parceiro.Novo();
    TQuery& par = parceiro.QueryPar;
    // Set before the dialog opens, because the dialog takes its starting CNPJ from the record.
    par["parcnpjcpf"].SetAsString("11222333000181");
    QLineEdit munDes, munUf;
    tavoren::test::ScriptedAnswers respostas;
    // Registered before ConsultarCNPJReceita is called, since that call does not return until the
    // dialog has been answered. The returned value is the dialog's result.
    respostas.ResponderDialogo([&](QWidget& janela) {
        auto& f = dynamic_cast<TFormConsultaCNPJReceita2&>(janela);
        // A cast to a reference throws if some other window opened, instead of going on with a
        // null pointer.
        EXPECT_FALSE(f.Confirmado);
        EXPECT_EQ(f.Edit_CNPJ->text(), "11222333000181");
        EXPECT_EQ(f.Edit_Nome->toolTip(), "NOME EMPRESARIAL");
        EXPECT_TRUE(f.Edit_Nome->isReadOnly());
        // The results are read right after the click, so the consultation has to be complete when
        // the click returns.
        f.findChild<QPushButton*>("bbComsultar")->click();
        EXPECT_EQ(Resultados(f), kMostrados);
        f.findChild<QPushButton*>("BitBtn1")->click();
        EXPECT_TRUE(f.Confirmado);
        return f.ModalResult();
    });
    const bool importado = ConsultarCNPJReceita(par, true, &munDes, &munUf);
    // Removed before the first ASSERT, which would leave the test at once and keep the loopback
    // address in the stored settings.
    s.remove("ServicosConsulta");
    ASSERT_TRUE(importado);
    EXPECT_EQ(munDes.text(), "São Paulo"); // the register's name of the registry's "SAO PAULO"
    EXPECT_EQ(munUf.text(), "SP");
    EXPECT_EQ(servidor.Pedidos(), QList<QByteArray>{"/v1/cnpj/11222333000181"});

    par["parierg"].SetAsString("ISENTO");
    ASSERT_TRUE(parceiro.Gravar());
    // Read back with a separate query, so the check is on what Gravar stored and not on what the
    // data set still holds.
    const pg::Result r = db().exec(
        "select parcnpjcpf, pardes, parfan, parrua, pardddfone, parfone, paremail, parcep, parbai, parmuncod, "
        "parpaiscod, to_char(par_dt_abertura_sefaz, 'DD/MM/YYYY') from par where parcod = "
        + QByteArray::number(par["parcod"].AsInteger()));
    ASSERT_EQ(r.rows(), 1);
    QStringList gravado;
    // Twelve is the number of columns selected above, in the order of the expected list; trimming
    // keeps any padding out of the comparison.
    for (int c = 0; c < 12; ++c)
        gravado << r.text(0, c).trimmed();
    // Shows what the import converts: street, number and complement joined by spaces, the first
    // phone split into area code and number, the CEP reduced to digits, and the city replaced by
    // its municipality code.
    EXPECT_EQ(gravado, (QStringList{"11222333000181", "EMPRESA EXEMPLO LTDA", "EXEMPLO", "PRAÇA DA SÉ 100 SALA 2",
                                    "11", "33334444", "contato@exemplo.com.br", "01001000", "SE", "3550308", "1058",
                                    "15/03/2001"}));
    // Undoes the DefinirDatabase above, as TearDown is about to close dbkuo.
    TControleTransacao::DefinirDatabase(nullptr);
}

TEST_F(CNPJTest, ClosingWithoutImportingChangesNothing)
{
    Par.Append();
    Par["parcnpjcpf"].SetAsString("11222333000181");
    // Posted so that the data set rests in dsBrowse, the state the check after the dialog relies
    // on.
    Par.Post();
    tavoren::test::ScriptedAnswers respostas;
    respostas.ResponderDialogo([&](QWidget& janela) {
        auto& f = dynamic_cast<TFormConsultaCNPJReceita2&>(janela);
        int esc = Qt::Key_Escape;
        f.FormKeyDown(esc, Qt::NoModifier);
        EXPECT_FALSE(f.Confirmado);
        // A zero ModalResult means that the key has not set a result yet; mrCancel then stands in
        // for it so the dialog can end.
        return f.ModalResult() ? f.ModalResult() : int(mrCancel);
    });
    EXPECT_FALSE(ConsultarCNPJReceita(Par, true));
    // An import leaves the record in dsEdit, so dsBrowse shows that the record was not even opened
    // for editing.
    EXPECT_EQ(Par.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Par["pardes"].AsString(), "");
}

// One good consultation fills the dialog first; every failure after it must raise a warning and
// leave those fourteen-digit results and their fields exactly as they were.
TEST_F(CNPJTest, FailedConsultationsWarnAndKeepWhatTheDialogShows)
{
    // HTTP 200 with an error status inside: here the registry's own message is what the user sees,
    // word for word.
    servidor.Responder("/v1/cnpj/99999999000191", {200, R"({"status":"ERROR","message":"CNPJ inválido"})"});
    servidor.Responder("/v1/cnpj/88888888000191", {200, R"({"status":"OK","nome":"TRUNC)"});
    servidor.Responder("/v1/cnpj/77777777000191", {429, "Too many requests"});
    servidor.NaoResponder("/v1/cnpj/66666666000191");
    // Built directly rather than through ConsultarCNPJReceita, so Servicos can be set on it and
    // the settings are not needed.
    TFormConsultaCNPJReceita2 f;
    f.Servicos = Servicos(servidor.Base());
    tavoren::test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    f.Edit_CNPJ->setText("11222333000181");
    f.bbComsultar->click();
    // An ASSERT, because the later comparisons prove nothing unless the fields were filled to
    // begin with.
    ASSERT_EQ(Resultados(f), kMostrados);
    const QString servidorNome = servidor.Base().mid(7);
    // The first two cases carry input errors, an empty field and thirteen digits; the others have
    // fourteen digits and each match a route registered above.
    struct Caso {
        QString cnpj;
        QString aviso;
    } casos[] = {
        {"", "Informe o CNPJ."},
        {"1122233300018", "O CNPJ deve ser composto por 14 dígitos."},
        {"99999999000191", "CNPJ inválido"},
        {"88888888000191", "Resposta inválida do serviço de consulta de CNPJ."},
        {"77777777000191", "O serviço em " + servidorNome + " respondeu com o erro HTTP 429."},
        {"66666666000191", "O serviço em " + servidorNome + " não respondeu a tempo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cnpj.toStdString());
        f.Edit_CNPJ->setText(c.cnpj);
        f.bbComsultar->click();
        EXPECT_EQ(respostas.Ultima().mensagem, c.aviso);
        EXPECT_EQ(respostas.Ultima().tipo, tmAdvertencia);
        EXPECT_EQ(Resultados(f), kMostrados);
    }
    f.Servicos = Servicos(ServidorHTTPTeste::BaseRecusada());
    f.Edit_CNPJ->setText("11222333000181");
    f.bbComsultar->click();
    // Only the start is compared, since the port that follows is not fixed.
    EXPECT_TRUE(respostas.Ultima().mensagem.startsWith("Não foi possível conectar ao serviço em 127.0.0.1:"));
    EXPECT_EQ(Resultados(f), kMostrados);
}

// A place name finds one municipality however it is written: as the reference does, as the postal-code service
// answers it (without accents, in any case), as the company registry does (upper case) or as a user types it in
// the search lists (the catalogue's statement, and the same one written out and searched on its name column).
TEST_F(CNPJTest, PlaceNamesFindTheSameMunicipalityWhateverTheirCaseAndAccents)
{
    InstalarTelasCadastros(); // the program's declarations of the place-name columns
    // A null nome goes with municipio 0: no municipality is expected, and the text typed must stay
    // on screen. Itaú de Minas appears under both MG and SP to show that the state takes part in
    // the match.
    struct Caso {
        const char* cidade;
        const char* uf;
        int municipio;
        const char* nome; // as the register keeps it
    } casos[] = {
        {"São Paulo", "SP", 3550308, "São Paulo"},
        {"SAO PAULO", "SP", 3550308, "São Paulo"},
        {"sao paulo", "sp", 3550308, "São Paulo"},
        {"Itaú de Minas", "MG", 3133758, "Itaú de Minas"},
        {"ITAU DE MINAS", "MG", 3133758, "Itaú de Minas"},
        {"Olho d'Água das Flores", "AL", 2705705, "Olho d'Água das Flores"},
        {"OLHO D'AGUA DAS FLORES", "AL", 2705705, "Olho d'Água das Flores"},
        {"Santa Bárbara d'Oeste", "SP", 3545803, "Santa Bárbara d'Oeste"},
        {"Santa Barbara D\u2019Oeste", "SP", 3545803, "Santa Bárbara d'Oeste"},
        {"Itaú de Minas", "SP", 0, nullptr},  // the name of another state's municipality
        {"SAO PAUL_", "SP", 0, nullptr},      // wildcards are no wildcards
        {"", "SP", 0, nullptr},
    };
    // Rewritten twice, by muncod and then by mundes, so the second pass works on a statement that
    // was already rewritten; the result is then used as plain text in TConsultaBusca(escrita).
    const QString escrita = ReescreverSQLBusca(
        ReescreverSQLBusca(Lookups::Municipio.Listagem().SQL(), QStringLiteral("muncod"), TOrdemBusca::obAscendente),
        QStringLiteral("mundes"), TOrdemBusca::obAscendente);
    // One posted row serves all the cases: each import edits it and Par.Cancel() discards the
    // change before the next case.
    Par.Append();
    Par.Post();
    int cep = 1000000;
    for (const Caso& c : casos) {
        const QString cidade = QString::fromUtf8(c.cidade), uf = QString::fromUtf8(c.uf);
        SCOPED_TRACE(cidade.toStdString() + " " + c.uf);
        // The postal-code service.
        ++cep;
        // Each case gets its own CEP, from 1000001 upwards, so no route is reused.
        // toPercentEncoding writes UTF-8 (S%C3%A3o%20Paulo), whereas the query-string test above
        // sends Latin-1, so both encodings must be understood.
        servidor.Responder(QByteArray("/web_cep.php?cep=") + QByteArray::number(cep) + "&formato=query_string",
                           {200, "resultado=1&uf=" + uf.toUtf8() + "&cidade=" + QUrl::toPercentEncoding(cidade)
                                     + "&bairro=Centro&tipo_logradouro=Rua&logradouro=A"});
        TBuscadorEndereco b(cep, Servicos(servidor.Base()));
        EXPECT_EQ(b.Buscar(), true) << b.Erro.toStdString();
        EXPECT_EQ(b.CodigoMunicipio, c.municipio);
        // The company registry's import: the code, and the register's name shown.
        TFormConsultaCNPJReceita2 f;
        // The import reads the dialog's fields, so filling these two is enough and no consultation
        // is made.
        f.Edit_Minicipio->setText(cidade);
        f.Edit_UF->setText(uf);
        QLineEdit munDes, munUf;
        ImportarDadosReceita(f, Par, false, &munDes, &munUf);
        EXPECT_EQ(Par["parmuncod"].AsInteger(), c.municipio);
        EXPECT_EQ(munDes.text(), c.nome ? QString::fromUtf8(c.nome) : cidade);
        Par.Cancel();
        // The search lists, from the name's start: the municipality comes first (longer names after it).
        if (c.municipio == 0)
            continue;
        for (const TConsultaBusca& busca : {Lookups::Municipio.Listagem(), TConsultaBusca(escrita)}) {
            TQuery q;
            busca.Preparar(q);
            // Preparar has to come first: it gives the query the statement whose first parameter
            // receives the search pattern.
            q.Params(0).Value = MontarPadraoBusca(cidade, false);
            q.Open();
            EXPECT_EQ(q["muncod"].AsInteger(), c.municipio) << q.SQL().toStdString();
        }
    }
}

// Tries two imports on the same record: one that must fail before touching it and one that must go
// through with an unknown city and no date.
TEST_F(CNPJTest, ImportOfAnExistingClientKeepsTheDocumentAndABadDateChangesNothing)
{
    Par.Append();
    Par["parcnpjcpf"].SetAsString("11222333000181");
    Par["pardes"].SetAsString("ANTIGA");
    Par.Post();
    TFormConsultaCNPJReceita2 f;
    f.Servicos = Servicos(servidor.Base());
    f.Edit_CNPJ->setText("11222333000181");
    f.bbComsultar->click();
    // Differs from the record's own document on purpose; the check on parcnpjcpf below shows that
    // an import with false does not write it.
    f.Edit_Inscricao->setText("99.999.999/0001-91");
    f.Edit_DtAbertura->setText("31/02/2001");
    EXPECT_EQ(Mensagem([&] { ImportarDadosReceita(f, Par, false); }),
              "A data de abertura \"31/02/2001\" não é uma data válida.");
    // The date is checked before the record is put into edit, so a refused import leaves neither a
    // changed field nor an open edit.
    EXPECT_EQ(Par.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Par["pardes"].AsString(), "ANTIGA");

    // An empty date is accepted and stored as null, unlike an impossible one such as 31/02/2001.
    f.Edit_DtAbertura->setText("");
    f.Edit_Minicipio->setText("CIDADE DESCONHECIDA");
    ImportarDadosReceita(f, Par, false);
    // The import fills the fields but does not post; saving or cancelling is left to the caller.
    EXPECT_EQ(Par.State(), TDataSetState::dsEdit);
    EXPECT_EQ(Par["parcnpjcpf"].AsString(), "11222333000181");
    EXPECT_EQ(Par["pardes"].AsString(), "EMPRESA EXEMPLO LTDA");
    EXPECT_EQ(Par["parmuncod"].AsInteger(), 0);
    EXPECT_TRUE(Par["par_dt_abertura_sefaz"].IsNull());
}

// The gatehouse driven by its component names: the visits of a load and of an occurrence through their states (the
// refusals before anything is written, the entry observation, undo), one exit however many workstations register it,
// the load's gatehouse times kept by the database; the occurrences (action, in use, their report) and the fleet's
// launched services (one a type and company, the copy).
#include "tests/registers/RegistrosTest.h"

#include "framework/data/Database.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "logistics/fleet/UnFormPortaria.h"
#include "logistics/fleet/UnFormPortariaOcorr.h"
#include "logistics/fleet/UnFormServico.h"
#include "tests/support/ProgramaExterno.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <thread>

namespace tavoren::test {
namespace {

// Presses the buttons and fills the edits of three screens, then reads the tables back as text, so
// form, service and database are checked together. SetUp supplies two loads and one occurrence as
// trips; escolher puts one of them on the gatehouse screen and visita prints the recorded visits
// as one string to compare. TServicoPortaria is also run directly, where the screen has the button
// disabled or where two connections must compete. Steps inside a test build on the rows left by
// earlier steps, so their order cannot be changed freely.
class PortariaTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        // The base fixture runs first because the inserts below need its database. Rows it may
        // already hold are passed over by "on conflict do nothing"; the inserts without that
        // clause fail on a duplicate key.
        RegistrosTest::SetUp();
        // Load 500 of company 1 (vehicle 1, driver 60) with order 21: 2 packs of 3 kg loaded, 25,90; load 501 has
        // nothing loaded. Occurrence 7 of company 1 uses vehicle 2 and driver 61.
        sql("insert into par (parcod, pardes, parfan, parsit) values (60, 'JOSE MOTORISTA', 'JOSE', 'A'), (61, "
            "  'PEDRO MOTORISTA', 'PEDRO', 'A') on conflict do nothing;"
            "insert into mot (motparcod) values (60), (61);"
            "insert into vei (veicod, veides, veiplaca) values (1, 'CAMINHAO', 'ABC1234'), (2, 'VAN', 'DEF5678');"
            "insert into sseg (ssegcod, ssegdes) values (1, 'PACOTE') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing;"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, "
            "  '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvessegcod, uvepesobruto, uvevolume) "
            "  values (900, 100, 'P', 'PACOTE', 1, 1, 3, 0.5);"
            "insert into car (carcod, carempparcod, carnum, carsta, carveicod, carmotparcod, carcadhorario) values "
            "  (500, 1, 7, 'FT', 1, 60, '2026-12-01 10:00'), (501, 1, 8, 'MT', 1, 60, now());"
            "insert into pv (pvcod, pvempparcod, pvsta, pvcarcod, pvvltotalatecar) values (21, 1, 'FT', 500, 25.9), "
            "  (22, 1, 'FT', 501, 10);"
            "insert into pvi (pvipvcod, pvipvempparcod, pviseq, pviuvecod, pviqtdeatecar) values (21, 1, 1, 900, 2), "
            "  (22, 1, 1, 900, 0);"
            "insert into portariaocorr (portocorrcod, portocorrempparcod, portocorrdes, portocorrsta, portocorrveicod, "
            "  portocorrmotparcod) values (7, 1, 'BUSCAR PALETES', 'A', 2, 61)");
    }
    // The trip typed into its edit and left, as the user does.
    static void escolher(TFormPortaria* f, TTipoViagem tipo, int codigo)
    {
        // The trip type is chosen before the code is typed, since each type has its own edit.
        Achar<QPushButton>(f, tipo == TTipoViagem::Carregamento ? "btnCarregamento" : "btnServico")->click();
        QLineEdit* e = tipo == TTipoViagem::Carregamento ? f->EditCarregamento : f->EditOcorrencia;
        Redigitar(e, QString::number(codigo));
        // Qt raises editingFinished on Return or loss of focus, not when text is set from code, so
        // it is emitted by hand to make the form look the trip up.
        emit e->editingFinished();
    }
    QString visita()
    {
        // One visit reads as "exit KM/entry KM exit observation|entry observation". A visit still
        // out prints "-" for the missing KM, as in "100/- SAIU CHEIO|", and the coalesce calls
        // matter because one null operand of || would turn the whole text null. Ordering by
        // portcod keeps several visits, joined by ";", in a stable order.
        return linhas("select portsaidakm || '/' || coalesce(portentradakm::text, '-') || ' ' || coalesce(portsaidaobs, "
                      "'') || '|' || coalesce(portentradaobs, '') from portaria order by portcod");
    }
};

TEST_F(PortariaTest, AVisitGoesOutAndBackUnderItsRulesAndIsUndone)
{
    auto* f = abrir<TFormPortaria>("formportaria");
    // Base time of the exit; the cases give their own time as an offset in seconds from it.
    const QDateTime saida(QDate(2026, 12, 2), QTime(8, 30, 0));
    struct Caso {
        const char* nome;
        TTipoViagem tipo;
        int codigo;
        const char* botao;
        const char* km;
        int segundos; // the event's time after the exit's
        // Null leaves the memo as the screen filled it, while "" empties it. The case that keeps
        // the exit's observation depends on this difference.
        const char* obs;
        const char* mensagem;
        const char* registro; // the visit afterwards
    };
    // The cases run in sequence on one form and one database, each starting from the registro of
    // the one before. The refusals isolate one rule each: KM 99 against 100 comes 10 seconds after
    // the exit, so only the KM is wrong, and one second earlier comes with KM 100, so only the
    // time is wrong. A later case then shows that an equal KM and an equal time are both accepted.
    const Caso casos[] = {
        {"a negative KM", TTipoViagem::Carregamento, 500, "btnSaida", "-1", 0, "SAIU",
         "Informe um valor válido para KM (maior que zero).", ""},
        {"the exit", TTipoViagem::Carregamento, 500, "btnSaida", "100", 0, "SAIU CHEIO",
         "Dados cadastrados com sucesso.", "100/- SAIU CHEIO|"},
        {"a smaller KM back", TTipoViagem::Carregamento, 500, "btnEntrada", "99", 10, "",
         "O KM da Entrada deve ser maior do que o KM da Saída.\r\nKM Entrada: 99\r\nKM Saída  : 100",
         "100/- SAIU CHEIO|"},
        {"one second earlier", TTipoViagem::Carregamento, 500, "btnEntrada", "100", -1, "",
         "A Data da Entrada deve ser Posterior à Data da Saída.\r\nData da Entrada: 02/12/2026 08:29:59\r\nData da "
         "Saída  : 02/12/2026 08:30:00",
         "100/- SAIU CHEIO|"},
        {"undo of a visit out", TTipoViagem::Carregamento, 500, "btnDesfazer", "", 0, nullptr,
         "Processo de Entrada/Saída Portaria desfeito com sucesso.", ""},
        {"the load leaves again", TTipoViagem::Carregamento, 500, "btnSaida", "100", 0, "SAIU CHEIO",
         "Dados cadastrados com sucesso.", "100/- SAIU CHEIO|"},
        {"back at the same time and KM, the exit's observation kept", TTipoViagem::Carregamento, 500, "btnEntrada",
         "100", 0, nullptr, "Dados cadastrados com sucesso.", "100/100 SAIU CHEIO|SAIU CHEIO"},
        {"an occurrence leaves at KM 0", TTipoViagem::Ocorrencia, 7, "btnSaida", "0", 0, "GUINCHO",
         "Dados cadastrados com sucesso.", "100/100 SAIU CHEIO|SAIU CHEIO;0/- GUINCHO|"},
        {"and comes back", TTipoViagem::Ocorrencia, 7, "btnEntrada", "12", 60, "VOLTOU",
         "Dados cadastrados com sucesso.", "100/100 SAIU CHEIO|SAIU CHEIO;0/12 GUINCHO|VOLTOU"},
        {"undo of a visit back", TTipoViagem::Ocorrencia, 7, "btnDesfazer", "", 0, nullptr,
         "Processo de Entrada/Saída Portaria desfeito com sucesso.", "100/100 SAIU CHEIO|SAIU CHEIO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escolher(f, c.tipo, c.codigo);
        // An undo counts as not an entry, so its empty KM and the base time go into the exit's
        // edits.
        const bool entrada = std::string(c.botao) == "btnEntrada";
        Redigitar(entrada ? f->EditEntradaKM : f->EditSaidaKM, QString::fromLatin1(c.km));
        const QDateTime quando = saida.addSecs(c.segundos);
        (entrada ? f->DateEntrada : f->DateSaida)->setDate(quando.date());
        (entrada ? f->TimeEntrada : f->TimeSaida)->setTime(quando.time());
        if (c.obs)
            f->MemoObs->setPlainText(QString::fromUtf8(c.obs));
        // Messages of the previous case are dropped so that the index used below counts from this
        // click.
        respostas.Limpar();
        respostas.Responder(mrYes).AceitarAvisos();
        Achar<QPushButton>(f, c.botao)->click();
        // Message 0 is the question answered with Yes, message 1 the outcome. value(1) gives an
        // empty string when there is no second message, so the case fails by comparison instead of
        // reading past the list.
        EXPECT_EQ(respostas.TextosMensagens().value(1), QString::fromUtf8(c.mensagem));
        // Checked after refusals too: the record must be the same as before the click.
        EXPECT_EQ(visita(), QString::fromUtf8(c.registro));
    }
    // The load's gatehouse times follow its record; a load that is back is no longer found, and one with nothing
    // loaded never is.
    EXPECT_EQ(linhas("select carportariasaidahorariolan is not null, carportariaentradahorariolan is not null from car "
                     "where carcod = 500"),
              QStringLiteral("t,t"));
    // Load 501 has order 22 with a value of 10 but a loaded quantity of 0.
    for (int carga : {500, 501}) {
        escolher(f, TTipoViagem::Carregamento, carga);
        EXPECT_EQ(texto(f, "EditCarNum"), QString()) << carga;
        EXPECT_FALSE(f->btnSaida->isEnabled());
        EXPECT_FALSE(f->btnDesfazer->isEnabled());
    }
    // A second exit is refused before anything is written, whatever the screen allows.
    TServicoPortaria s(TTipoViagem::Carregamento, 500, TOperacaoPortaria::Saida);
    // The service is called without the form, whose exit button is disabled here, to prove that
    // the rule does not depend on the screen.
    EXPECT_THROW(s.Executar(), TExcecaoPortaria);
    // One row is left because the undo removed the occurrence's visit and kept the load's.
    EXPECT_EQ(linhas("select count(*) from portaria"), QStringLiteral("1"));
    // The vehicle and driver were never typed at the gatehouse; 1 and 60 are those of load 500.
    EXPECT_EQ(linhas("select porttipooper, portcarcod, portportocorrcod is null, portveicod, portmotparcod from "
                     "portaria"),
              QStringLiteral("C,500,t,1,60"));

    // An out load shows its information and the actions of its state; undo clears its gatehouse times.
    sql("update portaria set portentradausuparcod = null, portentradahorariolan = null");
    // The update above reopens the visit by clearing the entry's user and launch time; the entry
    // KM stays in the row and the load still counts as out. Choosing the trip again makes the form
    // read the new state.
    escolher(f, TTipoViagem::Carregamento, 500);
    EXPECT_EQ(texto(f, "EditCarValor"), QStringLiteral("25,90"));
    // 2 packs loaded at 3 kg each give 6,000.
    EXPECT_EQ(texto(f, "EditCarPeso"), QStringLiteral("6,000"));
    EXPECT_EQ(texto(f, "EditCarMotorista"), QStringLiteral("60 - JOSE MOTORISTA"));
    // The memo is filled with the exit's observation, which is why an entry with an untouched memo
    // records the same text.
    EXPECT_EQ(f->MemoObs->toPlainText(), QStringLiteral("SAIU CHEIO"));
    EXPECT_FALSE(f->btnSaida->isEnabled());
    EXPECT_TRUE(f->btnEntrada->isEnabled());
    EXPECT_TRUE(f->btnDesfazer->isEnabled());
    EXPECT_FALSE(f->EditSaidaKM->isEnabled());
    FotografarTela(f, {.Abas = "PageControl1", .Aba = 1, .Textos = {{"EditCarMotorista", "60 - JOSE MOTORISTA"}, {"EditCarNum", "7"}, {"Label_EditCarData", "Data"}}}); // the documentation's picture (TAVOREN_CAPTURA)
    respostas.Limpar();
    respostas.Responder(mrYes).AceitarAvisos();
    f->btnDesfazer->click();
    // Undoing a visit that is still out deletes its row, and the load's exit time goes back to
    // null with it.
    EXPECT_EQ(linhas("select count(*), (select carportariasaidahorariolan is null from car where carcod = 500) from "
                     "portaria"),
              QStringLiteral("0,t"));
}

TEST_F(PortariaTest, TwoWorkstationsRegisteringOneExitWriteOneRecord)
{
    // Two connections are needed, since the wait being tested happens between two separate
    // transactions.
    TDatabase primeira, segunda;
    primeira.Open(params());
    segunda.Open(params());
    TServicoPortaria a(TTipoViagem::Carregamento, 500, TOperacaoPortaria::Saida, primeira);
    TServicoPortaria b(TTipoViagem::Carregamento, 500, TOperacaoPortaria::Saida, segunda);
    for (TServicoPortaria* s : {&a, &b})
        s->DataHoraEvento = QDateTime(QDate(2026, 12, 2), QTime(8, 0));
    // Both read the load as not left; the first commits while the second waits on the trip's key.
    primeira.StartTransaction();
    // Runs inside the transaction opened above, so the exit is written but stays uncommitted and
    // its lock is held.
    a.Executar();
    // Written by the thread and read only after join, so it needs no lock of its own.
    std::optional<QString> recusa;
    std::thread outra([&] {
        try {
            b.Executar();
        } catch (const TExcecaoPortaria& e) {
            recusa = e.Mensagem();
        }
    });
    // The commit must wait until the second connection is really blocked; otherwise it might start
    // after the commit and the race would not be tested. This is an EXPECT because a failed ASSERT
    // would return here with the thread still joinable, which ends the program.
    EXPECT_TRUE(AguardarBloqueio());
    // Must come before join: the thread cannot finish while this transaction holds the lock.
    primeira.Commit();
    outra.join();
    // If no refusal was caught the text is empty and the comparison fails.
    EXPECT_EQ(recusa.value_or(QString()), QStringLiteral("Este carregamento já saiu."));
    EXPECT_EQ(linhas("select count(*) from portaria"), QStringLiteral("1"));
}

TEST_F(PortariaTest, OccurrencesRecordTheirActionAndCannotChangeOnceInUse)
{
    sql("insert into servicoportaria (servportcod, servportdes, servportvl) values (3, 'GUINCHO', 150)");
    auto* f = abrir<TFormPortariaOcorr>("formportariaocorr");
    respostas.AceitarAvisos();
    clicar(f, "tbNovo");
    digitar(f, "DBEditDescricao", QStringLiteral("levar sucata"));
    digitar(f, "DBEditVei", QStringLiteral("1"));
    digitar(f, "DBEditMot", QStringLiteral("60"));
    digitar(f, "DBEditServico", QStringLiteral("3"));
    digitar(f, "DBEditDescricao", QStringLiteral("levar sucata"));
    clicar(f, "tbGravar");
    // Occurrence 7 comes from SetUp, so the other row is the one just saved.
    const QString codigo = linhas("select portocorrcod from portariaocorr where portocorrcod <> 7");
    // The description was typed in lower case and is stored in capitals; 150 comes from service 3
    // without being typed.
    EXPECT_EQ(linhas("select portocorrdes, portocorrempparcod, portocorrsta, portocorrservportvl, portocorracao, "
                     "portocorrcadusuparcod > 0 from portariaocorr where portocorrcod <> 7"),
              QStringLiteral("LEVAR SUCATA,1,A,150,INSERCAO,t"));
    // The service's value was copied: a later change of the service leaves the occurrence's.
    sql("update servicoportaria set servportvl = 200");
    clicar(f, "tbAlterar");
    digitar(f, "DBEditValor", QStringLiteral("120"));
    clicar(f, "tbGravar");
    // 120 is the typed value, so neither the old 150 nor the service's new 200 comes back on
    // saving.
    EXPECT_EQ(linhas("select portocorrservportvl, portocorracao from portariaocorr where portocorrcod <> 7"),
              QStringLiteral("120,ALTERACAO"));

    // Its print names the occurrence.
    {
        // Created before the click so that it receives the print's arguments, and limited to this
        // block so that it is gone before the next steps.
        TProgramaExternoDuplo viewer;
        clicar(f, "btnImprimir");
        EXPECT_TRUE(viewer.Argumentos().contains(QStringLiteral("P_OCORRCOD=") + codigo));
    }

    // Once a vehicle left for it, neither changed nor deleted.
    TServicoPortaria s(TTipoViagem::Ocorrencia, codigo.toInt(), TOperacaoPortaria::Saida);
    // The exit is registered by the service alone, which is enough to put the occurrence in use
    // for its own screen.
    s.Executar();
    respostas.Limpar();
    clicar(f, "tbAlterar");
    // The refusal comes at the button, before the record enters edit mode, not at the save.
    EXPECT_FALSE(f->QueryCadastro.IsEditing());
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Alteração Rejeitada. Ocorrência de Portaria está sendo utilizada em Portaria!"));
    respostas.Limpar();
    clicar(f, "tbExcluir");
    EXPECT_EQ(respostas.TextosMensagens().value(0),
              QStringLiteral("Exclusão Rejeitada. Ocorrência de Portaria está sendo utilizada em Portaria!"));
    // Both occurrences remain: 7 from SetUp and the one whose deletion was refused.
    EXPECT_EQ(linhas("select count(*) from portariaocorr"), QStringLiteral("2"));
}

TEST_F(PortariaTest, OneLaunchedServiceATypeAndCompanyAndTheCopyWrittenOnlyOnSave)
{
    // Company 2 is added only when absent, so the test works whether or not the base data has it.
    sql("insert into tipo_servico (tservcod, tservdes) values (1, 'REVISAO'), (2, 'TROCA DE OLEO');"
        "insert into emp (empparcod) select 2 where not exists (select 1 from emp where empparcod = 2)");
    auto* f = abrir<TFormServico>("formservico");
    // Launches one service of the given type through the screen and returns the messages shown,
    // joined by "|"; an empty result means it was saved without complaint.
    const auto lancar = [&](const char* tipo) {
        respostas.Limpar();
        respostas.AceitarAvisos();
        clicar(f, "tbNovo");
        digitar(f, "DBEditTipo", QString::fromLatin1(tipo));
        digitar(f, "DBEditKm", QStringLiteral("1500"));
        clicar(f, "tbGravar");
        const QString m = respostas.TextosMensagens().join(u'|');
        // A refused save leaves the record in edition, so it is cancelled to let the next call
        // start from a clean "Novo".
        if (f->QueryCadastro.IsEditing())
            f->QueryCadastro.Cancel();
        return m;
    };
    EXPECT_EQ(lancar("1"), QString());
    EXPECT_EQ(lancar("1"), QStringLiteral("Já existe um serviço lançado com esse tipo que ainda não foi realizado, é "
                                          "necessário primeiro realizar o serviço que está em aberto."));
    EXPECT_EQ(linhas("select servempparcod, servtservcod, servsta, servkmlanc, servfunparcod > 0 from servico"),
              QStringLiteral("1,1,LA,1500,t"));
    // In another company the same type is launched.
    Sessao().Empresa = 2;
    EXPECT_EQ(lancar("1"), QString());
    // Put back at once, because the copy below is made and saved in company 1.
    Sessao().Empresa = 1;
    // Two rows, one per company: the refused second launch of type 1 wrote nothing.
    EXPECT_EQ(linhas("select count(*) from servico where servtservcod = 1"), QStringLiteral("2"));

    // The copy: a new launched service, nothing written until it is saved.
    f->QueryCadastro.Open(QVariantList{linhas("select servcod from servico where servempparcod = 1").toInt(), 1});
    clicar(f, "tbCopiar");
    EXPECT_EQ(f->QueryCadastro.State(), TDataSetState::dsInsert);
    // A code of 0 shows that the copy did not take over the key of the service it came from.
    EXPECT_EQ(f->QueryCadastro[u"servcod"].AsInteger(), 0);
    EXPECT_EQ(f->QueryCadastro[u"servsta"].AsString(), QStringLiteral("LA"));
    EXPECT_EQ(linhas("select count(*) from servico"), QStringLiteral("2"));
    // The type is changed before saving, as company 1 still has type 1 open and would refuse a
    // second one.
    digitar(f, "DBEditTipo", QStringLiteral("2"));
    respostas.Limpar();
    clicar(f, "tbGravar");
    EXPECT_EQ(respostas.TextosMensagens(), QStringList());
    // The KM of 1500 in the second row was carried over by the copy, since only the type was
    // typed.
    EXPECT_EQ(linhas("select servtservcod, servkmlanc from servico where servempparcod = 1 order by servtservcod"),
              QStringLiteral("1,1500;2,1500"));
}

} // namespace
} // namespace tavoren::test

#pragma once
// Fixture of the label screens: the support login of company 1 and a second company (9), the new installation's
// menu, three products with a saleable packaging in stock (ARROZ 100, FEIJAO 101, OLEO 102; OLEO left out of the
// label view vw_etiqueta), a label printer on a pseudo-terminal registered as a printer, the printer dialog, and
// scripted answers.

#include "devices/labelprinting/TelasEtiquetas.h"
#include "framework/routines/UnFormImpressoras.h"
#include "tests/devices/labels/ImpressoraEtiquetaSimulada.h"
#include "tests/support/CadastroTest.h"
#include "tests/support/MenuTeste.h"
#include "tests/support/ScriptedAnswers.h"

#include <memory>

namespace tavoren::test {

class EtiquetasTeste : public CadastroTest {
protected:
    void SetUp() override
    {
        CadastroTest::SetUp();
        Entrar(2, QStringLiteral("tavoren"));
        InstalarTelasEtiquetas();
        RegistrarDialogoImpressoras();
        sql("insert into par (parcod, pardes) values (9, 'FILIAL NORTE'); insert into emp (empparcod) values (9);"
            "insert into unidade (uncod, undes) values ('FD', 'FARDO'), ('CX', 'CAIXA') on conflict do nothing;"
            "insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) values"
            " (100, 'ARROZ', 'A1', 1, 1, '10063021'), (101, 'FEIJAO', 'F1', 1, 1, '07133319'), (102, 'OLEO', 'O1', 1, 1, '15079011');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvecodbar) values"
            " (1000, 100, 'P', 'FARDO', 'FD', 1, '7891000100103'), (1010, 101, 'P', 'FARDO', 'FD', 1, '7891000101100'),"
            " (1020, 102, 'P', 'CAIXA', 'CX', 1, '7891000102107');"
            "insert into est (estempparcod, estprocod) values (1, 100), (1, 101), (1, 102);"
            "create view vw_etiqueta as select procod, prodes, proref, uvecodbar from pro join uve on uveprocod = procod"
            " where procod <> 102;");
        db().exec(QStringLiteral("insert into impressora (impr_nome, impr_porta) values ('ETIQUETAS', '%1')")
                      .arg(impressora.Porta())
                      .toUtf8()
                      .constData());
        menu = std::make_unique<TMenuTeste>();
    }
    void TearDown() override
    {
        menu.reset();
        CadastroTest::TearDown();
    }
    template <class T> T* rotina(const char* descricao, const char* atalho, const char* classe)
    {
        return menu->Rotina<T>(descricao, atalho, classe);
    }
    // A layout of a company, with the view and the port given, and its code.
    int layout(int empresa, int codigo, int modelo, int colunas, const QString& porta,
               const char* view = "vw_etiqueta")
    {
        db().exec(QStringLiteral("insert into layetiq (leempparcod, lecod, ledes, letipo, leview, lemodelo, leporta, "
                                 "lecolunas, le_dif_colunas) values (%1, %2, 'GONDOLA %2', 0, '%3', %4, '%5', %6, 300)")
                      .arg(empresa)
                      .arg(codigo)
                      .arg(QLatin1String(view))
                      .arg(modelo)
                      .arg(porta)
                      .arg(colunas)
                      .toUtf8()
                      .constData());
        return codigo;
    }

    ScriptedAnswers respostas;
    TImpressoraEtiquetaSimulada impressora;
    std::unique_ptr<TMenuTeste> menu;
};

} // namespace tavoren::test

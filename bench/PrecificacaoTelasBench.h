#pragma once
// What the pricing screens' benchmarks share: the installation's company with the taxes a price needs, two books
// of it ("TELA" 1, priced through a screen, and "UPDATE" 2, its twin priced by one statement), the clock, the rise
// of one price column of a department by one UPDATE, the check that both books came out equal, and the median.
#include "BancoBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavoren::bench {

struct BancoPrecificacao : BancoClonado {
    BancoPrecificacao()
    {
        // The installation's company is under regime 1 with its PIS/COFINS situation '01': the rates are set here.
        Executar("update par set parmuncod = 3550308 where parcod = 1;"
                 "update emp set emppercdespfixa = 5 where empparcod = 1;"
                 "insert into marcas values (1, 'MARCA'); insert into depp values (1, 'MIL'), (2, 'DEZ MIL');"
                 "insert into app (appcod, appdes) values (1, 'GERAL'); insert into ce values (1, 'COMISSAO');"
                 "insert into gt (gtcod, gtdes, gtaliqicms, gtaliqefet) values (1, 'ICMS 12', 12, 12);"
                 "insert into trib (tribncm, tribregtribcod, tribuforig, tribufdest, tribgtcod) "
                 "values ('19053100', 1, 'SP', 'SP', 1);"
                 "insert into cstpiscofins (cstpiscofins_cod, cstpiscofins_regtribcod, cstpiscofins_aliq_pis, "
                 "cstpiscofins_aliq_cofins) values ('01', 1, 1.65, 7.6) on conflict (cstpiscofins_cod, "
                 "cstpiscofins_regtribcod) do update set cstpiscofins_aliq_pis = excluded.cstpiscofins_aliq_pis, "
                 "cstpiscofins_aliq_cofins = excluded.cstpiscofins_aliq_cofins;"
                 "insert into lp (lpcod, lpdes, lpuf, lpempparcod, lppercfrete) values (1, 'TELA', 'SP', 1, 2), "
                 "(2, 'UPDATE', 'SP', 1, 2);"
                 // Statistics as autovacuum would leave them: with none the planner guesses these at hundreds of
                 // rows and plans the screens' joins for it.
                 "analyze par, emp, marcas, depp, app, ce, gt, trib, cstpiscofins, lp");
        TControleTransacao::DefinirDatabase(&dbkuo());
        Sessao().Empresa = 1;
        Sessao().Usuario = 1;
        Sessao().Login = QStringLiteral("tavoren");
    }

    // Products 1..n in department 1 (a screen's) and their twins n+1..2n in department 2 (the UPDATE's), each with
    // its main packaging, supplier 90 as main and a stock row of company 1 (application 1, commission 1, PIS/COFINS
    // '01') whose further columns and their values for product g are `ColunasEstoque` and `ValoresEstoque`.
    static void CarregarProdutosGemeos(int n, const QString& ColunasEstoque = {}, const QString& ValoresEstoque = {})
    {
        const QString faixa = QStringLiteral(" from generate_series(1, %1) g").arg(2 * n);
        for (const QString& sql :
             {QStringLiteral("insert into par (parcod, pardes) values (90, 'FORNECEDOR'); "
                             "insert into forn (forparcod) values (90)"),
              QStringLiteral("insert into pro (procod, prodes, proref, promarcascod, prodeppcod, proncm) "
                             "select g, 'PRODUTO ' || lpad(g::text, 6, '0'), 'R' || g, 1, case when g <= %1 then 1 "
                             "else 2 end, '19053100'")
                      .arg(n) +
                  faixa,
              QStringLiteral("insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult) select g, g, 'P', "
                             "'UNIDADE', 1") +
                  faixa,
              QStringLiteral("insert into fpe (fpeempparcod, fpeprocod, fpeforparcod, fpetipo) select 1, g, 90, 'P'") +
                  faixa,
              QStringLiteral("insert into est (estempparcod, estprocod, estappcod, estcecod, estcstpiscofinscod%1) "
                             "select 1, g, 1, 1, '01'%2")
                      .arg(ColunasEstoque.isEmpty() ? QString() : QStringLiteral(", ") + ColunasEstoque,
                           ValoresEstoque.isEmpty() ? QString() : QStringLiteral(", ") + ValoresEstoque) +
                  faixa,
              QStringLiteral("analyze pro; analyze uve; analyze fpe; analyze est")})
            Executar(sql);
    }
};

// The book "UPDATE"'s `coluna` of the department's products raised 5 % by one statement, rounded as stored;
// milliseconds.
inline double PorUpdate(const char* coluna, int departamento)
{
    const QString c = QString::fromLatin1(coluna);
    const auto inicio = Relogio::now();
    ExecutarComando(QStringLiteral("update preco set %1 = f_arredondar(%1 + %1 * 5 / 100, 4) where precolpcod = 2 "
                                   "and precoprocod in (select procod from pro where prodeppcod = :0)")
                        .arg(c),
                    departamento);
    return Ms(inicio);
}

// The run fails when a stored `coluna` of the two books differs.
inline void ConferirIguais(const char* coluna)
{
    const QString c = QString::fromLatin1(coluna);
    const int diferentes = AbrirConsultaValor(QStringLiteral("select count(*) from preco a join preco b on "
                                                             "b.precoprocod = a.precoprocod and b.precolpcod = 2 "
                                                             "where a.precolpcod = 1 and a.%1 <> b.%1")
                                                  .arg(c))
                               .toInt();
    if (diferentes != 0)
        throw std::runtime_error(std::to_string(diferentes) + " prices (" + coluna +
                                 ") differ between the screen and the UPDATE");
}

// A screen's milliseconds: selecting the rows apart from applying them.
struct TempoTela {
    double selecao = 0, aplicacao = 0;
};

// Rounds of a screen (`PelaTela`) against the UPDATE giving the twins the same values (`PorUpdate`), each round
// checked by `Conferir`; counters: the medians of each side's milliseconds and of "tela/update", held at most `alvo`.
inline void MedirTelaContraUpdate(benchmark::State& state, double alvo,
                                  const std::function<TempoTela(int Rodada)>& PelaTela,
                                  const std::function<double(int Rodada)>& PorUpdate,
                                  const std::function<void()>& Conferir)
{
    std::vector<double> selecao, tela, update, razao;
    int rodada = 0;
    for (auto _ : state) {
        ++rodada;
        const TempoTela t = PelaTela(rodada);
        const double u = PorUpdate(rodada);
        Conferir();
        selecao.push_back(t.selecao);
        tela.push_back(t.aplicacao);
        update.push_back(u);
        razao.push_back(t.aplicacao / u);
    }
    state.counters["selecao_ms"] = Mediana(selecao);
    state.counters["tela_ms"] = Mediana(tela);
    state.counters["update_ms"] = Mediana(update);
    Razao(state, "tela/update", Mediana(razao), alvo);
}

} // namespace tavoren::bench

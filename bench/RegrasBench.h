#pragma once
// The tax-rule screens' bulk road (the screens by product and by NCM share it): the first row's group typed, Ctrl+F7
// from it over every listed key, and "&Gravar" answered yes.
#include "BancoBench.h"
#include "fiscalbooks/taxrules/UnFormTribPro.h"
#include "framework/widgets/DBGrid.h"
#include "tests/support/LivroInstalacao.h"
#include "tests/support/ScriptedAnswers.h"

#include <QStringList>
#include <QTest>

#include <tuple>
#include <vector>

namespace tavoren::bench {

// The tax-rule benches' companies: the main one in São Paulo and its branches (code, name, municipality) on regime
// 1, each company with a price book for each of five states (codes from 10 by tens); a brand, a department and the
// taxed group for the products. These are the companies' only books: the installation's own is taken away.
inline void EmpresasComLivros(const std::vector<std::tuple<int, const char*, int>>& Filiais)
{
    BancoClonado::Executar(QString::fromLatin1(test::kSemLivroDaInstalacao));
    QStringList partes, empresas, bases{QStringLiteral("(1, 10)")};
    int base = 20;
    for (const auto& [codigo, nome, municipio] : Filiais) {
        partes << QStringLiteral("(%1, '%2', %3)").arg(codigo).arg(QLatin1String(nome)).arg(municipio);
        empresas << QStringLiteral("(%1, 1)").arg(codigo);
        bases << QStringLiteral("(%1, %2)").arg(codigo).arg(base);
        base += 10;
    }
    BancoClonado::Executar(
        QStringLiteral("update par set parmuncod = 3550308 where parcod = 1;"
                       "insert into par (parcod, pardes, parmuncod) values %1;"
                       "insert into emp (empparcod, empregtribcod) values %2;"
                       "insert into lp (lpcod, lpdes, lpuf, lpempparcod) "
                       "select e.base + u.n, 'LIVRO ' || u.uf, u.uf, e.parcod from (values %3) as e (parcod, base) "
                       "cross join (values (1, 'SP'), (2, 'RJ'), (3, 'MG'), (4, 'PR'), (5, 'SC')) as u (n, uf);"
                       "insert into marcas (marcascod, marcasdes) values (1, 'GERAL') on conflict do nothing;"
                       "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA') on conflict do nothing;"
                       "insert into gt (gtcod, gtdes) values (1, 'TRIBUTADO')")
            .arg(partes.join(u", "), empresas.join(u", "), bases.join(u", ")));
}

inline void RepetirEGravar(TFormTribPro& f, test::ScriptedAnswers& respostas, int Grupo)
{
    f.QueryRegras.Edit();
    f.QueryRegras[u"gtcod"].SetAsInteger(Grupo);
    f.QueryRegras.Post();
    respostas.Responder(mrYes);
    f.DBGridRegras->setFocus();
    QTest::keyClick(f.DBGridRegras, Qt::Key_F7, Qt::ControlModifier);
    respostas.Responder(mrYes).Responder(mrOk);
    f.tbGravarClick();
}

} // namespace tavoren::bench

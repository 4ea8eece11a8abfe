// The month's sales force at the office: the representative's account credited for the month on "Manutenção de
// Movimentações de RCA" (his balance grows by it), and a client's complaint about a third-week invoice kept on
// "Ficha de Atendimento" with its product and printed through the report runner's stand-in.
#include "MesDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"

#include "crm/clients/UnFormFichaAtendimento.h"
#include "crm/clients/UnFormRCAMv.h"
#include "framework/data/EventosConsulta.h"
#include "reports/UnRelatorioJasper.h"
#include "tests/support/ProgramaExterno.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace tavoren::cenario {

void TMesDistribuidora::forcaVendasMes()
{
    NoEscritorio();
    TOperadorDia operador;
    QStringList relatorio;

    // The representative's month: a credit of 100,00 with its history.
    const QString saldo = QStringLiteral("select cast(cast(f_calc_debcred(1, :0, 'FCC') as numeric(15, 2)) as text)");
    const double antes = valor(saldo, representante()).toDouble();
    {
        auto f = Tela<TFormRCAMv>("formrcamv");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditEmpresa", QStringLiteral("1"));
        Digitar(f.get(), "DBEditRCA", QString::number(representante()));
        Digitar(f.get(), "DBEditValor", QStringLiteral("100,00"));
        f->DTPDtLanc->setDate(QDate::currentDate());
        Marcar(f.get(), "DBRadioNatureza_0", true);
        Componente<QPlainTextEdit>(f.get(), "MemoHistorico")->setPlainText(QStringLiteral("PREMIO DO MES"));
        Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("movimento do representante"));
    }
    conferir(QStringLiteral("movimento do representante: crédito de 100,00 no saldo"),
             valor(saldo, representante()), QString::number(antes + 100, 'f', 2));
    conferir(QStringLiteral("movimento do representante gravado"),
             valor(QStringLiteral("select string_agg(rcamvnatureza || ' ' || trim_scale(rcamvvalor) || ' ' || rcamvsta || "
                                  "' ' || rcamvhistorico, ',') from rcamv where rcamvrcaparcod = :0"),
                   representante()),
             QStringLiteral("C 100 A PREMIO DO MES"));
    relatorio << QStringLiteral("movimento do representante %1: crédito de 100,00, saldo %2 -> %3")
                     .arg(representante())
                     .arg(Decimal(antes), valor(saldo, representante()));

    // A client's complaint about a third-week invoice, with the product and its value, printed.
    const QVariantList nota = AbrirConsultaValor(
        QStringLiteral("select nfnum, nfserie, nfparcod, (select nfiprocod from nfi where nfinfcod = nfcod order by "
                       "nfiprocod limit 1) from nf where nfpvcarcod = any(cast(:0 as integer[])) and nfsta <> 'EX' "
                       "order by nfnum limit 1"),
        QVariantList{QStringLiteral("{%1}").arg(m_cargasImpressao.value(0))}).toList();
    if (nota.size() == 4) {
        test::TProgramaExternoDuplo visualizador;
        int ficha = 0;
        {
            auto f = Tela<TFormFichaAtendimento>("formfa");
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "EditProtocolo", QStringLiteral("%1001").arg(QDate::currentDate().year()));
            Digitar(f.get(), "EditCliente", nota[2].toString());
            Digitar(f.get(), "EditConsumidor", nota[2].toString());
            Digitar(f.get(), "EditNota", nota[0].toString());
            Digitar(f.get(), "EditSerie", nota[1].toString().trimmed());
            Digitar(f.get(), "EditDepartamento", valor(QStringLiteral("select min(depecod) from depe")));
            f->DTPEncaminhamento->setDate(QDate::currentDate());
            Digitar(f.get(), "EditReclamante", QStringLiteral("COMPRADOR DA LOJA"));
            Digitar(f.get(), "EditCanal", QStringLiteral("TELEFONE"));
            Digitar(f.get(), "EditProduto", nota[3].toString());
            Digitar(f.get(), "EditVlVenda", QStringLiteral("10,00"));
            Digitar(f.get(), "EditDefeito", QStringLiteral("EMBALAGEM AMASSADA"));
            f->MemoInfoAdicional->setPlainText(QStringLiteral("TROCA NA PROXIMA ENTREGA"));
            if (!f->IncluirItem())
                falha(QStringLiteral("ficha de atendimento: produto não incluído (%1)")
                          .arg(operador.mensagens.join(QStringLiteral(" / "))));
            operador.mensagens.clear();
            if (!f->tbGravarClick())
                falha(QStringLiteral("ficha de atendimento não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")));
            ficha = f->Codigo();
            if (ficha > 0)
                Clicar(f.get(), "tbImprimir");
        }
        const QStringList argumentos = ficha > 0 ? visualizador.Argumentos(3000) : QStringList{};
        conferir(QStringLiteral("ficha de atendimento gravada com o produto"),
                 valor(QStringLiteral("select concat_ws(' ', fasta, (select count(*) || ' ' || trim_scale(sum(faiprovl)) "
                                      "from fai where faifacod = facod)) from fa where facod = :0"),
                       ficha),
                 QStringLiteral("AA 1 10"));
        conferir(QStringLiteral("ficha de atendimento impressa pelo visualizador"),
                 argumentos.size() >= 6 ? QFileInfo(argumentos[3]).fileName() + u' ' + argumentos.mid(6).join(u' ')
                                        : argumentos.join(u' '),
                 QStringLiteral("tv_ficha_atendimento P_USU=%1 P_FACOD=%2").arg(Sessao().Usuario).arg(ficha));
        relatorio << QStringLiteral("ficha de atendimento %1 da nota %2, impressa").arg(ficha).arg(nota[0].toString());
    }
    m_relatorioFechamento << QStringLiteral("Força de vendas: ") + relatorio.join(QStringLiteral("; "));
}

} // namespace tavoren::cenario

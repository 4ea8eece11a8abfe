// The invoice numbering typed on "Sequencia de notas fiscais" (TFormEL, "formel"), shared by every week: "Novo", the
// layout, the last number used and the series, each operation that prints with the layout typed in the entry line
// ("Vende Para CPF" N, Enter), "Gravar" (the number through the numbering function, the operations in the same
// transaction).
#include "DiaDistribuidora.h"
#include "OperadorDia.h"
#include "TelasDia.h"

#include "invoicing/billing/UnFormEL.h"

namespace tavoren::cenario {

void TDiaDistribuidora::numeracaoNotas(int layout, int numero, const QString& serie, const QList<int>& operacoes)
{
    TOperadorDia operador;
    auto f = Tela<TFormEL>("formel");
    Clicar(f.get(), "tbNovo");
    Digitar(f.get(), "DBEditLayout", QString::number(layout));
    f->DBEditNumero->setFocus();
    Digitar(f.get(), "DBEditNumero", QString::number(numero));
    Digitar(f.get(), "DBEditSerie", serie);
    for (int operacao : operacoes) {
        Digitar(f.get(), "EditCodOPNF", QString::number(operacao));
        f->EditVCPF->setFocus(); // leaving the code
        Digitar(f.get(), "EditVCPF", QStringLiteral("N"));
        QTest::keyClick(f->EditVCPF, Qt::Key_Return);
    }
    Gravar(f.get(), f->QueryEL, operador, QStringLiteral("sequência do layout %1").arg(layout));
    const QString gravada = valor(QStringLiteral("select elnfnum || '/' || elnfserie from el where elempparcod = 1 and "
                                                 "ellaycod = :0"),
                                  layout);
    if (gravada != QStringLiteral("%1/%2").arg(numero).arg(serie))
        throw std::runtime_error(QStringLiteral("sequência do layout %1 gravada como \"%2\": %3")
                                     .arg(layout)
                                     .arg(gravada, operador.mensagens.join(QStringLiteral(" / ")))
                                     .toStdString());
}

} // namespace tavoren::cenario

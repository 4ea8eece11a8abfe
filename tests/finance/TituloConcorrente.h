#pragma once
// What the tests of a title written by two workstations at once share: a screen's service on one connection
// against the settlement of the same title on another, in both orders of the title's lock.
#include "finance/services/UnBaixaDocumentos.h"
#include "framework/data/Database.h"
#include "tests/support/CadastroTest.h"

#include <functional>
#include <string>

namespace tavoren::test {

class TituloConcorrenteTest : public CadastroTest {
protected:
    // After `Limpar` each round: `Escrever` on a workstation of its own and, on another, the title of company 1
    // settled in full (`Valor`, collection type `Cobranca`, account 900, desk 1, user 2) as the settlement's list
    // read it ('LA'). The first to wait on the title is the first let in - the writer in the first round, the
    // settlement in the second - and wins; the other is refused by the title's number. `Conferir` is told whether
    // the writer won.
    void CorrerContraBaixa(const char* Limpar, int Codigo, const QString& Numero, const char* Valor, int Cobranca,
                           const std::function<void(TDatabase&)>& Escrever, const std::function<void(bool)>& Conferir)
    {
        const QByteArray trava = QStringLiteral("select 1 from doc where doccod = %1 for update").arg(Codigo).toUtf8();
        for (int volta = 0; volta < 2; ++volta) {
            SCOPED_TRACE(volta);
            sql(Limpar);
            TDatabase escreve, baixa;
            escreve.Open(params());
            baixa.Open(params());
            std::string erros[2];
            const std::function<void()> escrever = [&] {
                try {
                    Escrever(escreve);
                } catch (const std::exception& e) {
                    erros[0] = e.what();
                }
            };
            const std::function<void()> baixar = [&] {
                try {
                    TTituloBaixa t;
                    t.Empresa = 1;
                    t.Codigo = Codigo;
                    t.Numero = Numero;
                    t.Status = QStringLiteral("LA");
                    t.ValorPago = *TDecimal::DeTexto(QString::fromLatin1(Valor));
                    t.DataPagamento = QDate::currentDate();
                    t.Conta = 900;
                    t.TipoCobranca = Cobranca;
                    TOpcoesBaixa o;
                    o.Caixa = 1;
                    o.Usuario = 2;
                    BaixarDocumentos(baixa, {t}, o);
                } catch (const std::exception& e) {
                    erros[1] = e.what();
                }
            };
            CorrerBloqueados(trava.constData(), volta == 0 ? escrever : baixar, volta == 0 ? baixar : escrever);
            escreve.Close();
            baixa.Close();

            ASSERT_EQ(erros[volta], "") << "the first let in wins";
            ASSERT_NE(erros[1 - volta], "");
            const QString erro = QString::fromStdString(erros[0] + erros[1]);
            EXPECT_TRUE(erro.startsWith(QStringLiteral("O Documento: ") + Numero + u' ')) << erro.toStdString();
            Conferir(erros[0].empty());
        }
    }
};

} // namespace tavoren::test

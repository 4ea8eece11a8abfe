// The makes of the escape protocol (Sweda, Quattro), one table: a memory command's answer is believed only when its
// frame holds - ".+" and its four sequence digits alone is done; a refusal the printer's own (Sweda's ".-", a
// four-digit code and its text; Quattro's ".-", four digits, its text and its three-digit code; the line's status
// naming an error); anything else - data behind the sequence, a code that is no number, the line's status naming
// nothing - is unclear and read back, and so is the printer out of paper, whose event fires. The sale, answered here
// in the printer's place (so not done by it), is then sent once more and sold once.

#include "tests/devices/BancadaECF.h"
#include "tests/support/FalhaTeste.h"
#include "tests/support/QuattroSimulada.h"
#include "tests/support/SwedaSimulada.h"

#include <gtest/gtest.h>

namespace tavoren::test {
namespace {

enum TDesfechoResposta { Feito, Recusado, Conferido };

struct TCasoResposta {
    const char* resposta;
    TDesfechoResposta desfecho;
    bool semPapel = false;
};

template <typename Protocolo>
void RespostaDeComandoSoInteira(int Modelo, std::initializer_list<TCasoResposta> Casos)
{
    for (const TCasoResposta& c : Casos) {
        SCOPED_TRACE(c.resposta);
        TBancadaECF<Protocolo> b(Modelo);
        b.ecf.SetIntervaloAposComando(0);
        b.ecf.AbreCupom();
        b.ecf.VendeItem(QStringLiteral("7891"), QStringLiteral("ARROZ"), QStringLiteral("T01"), 2, 10.5);
        // The paper's end is the last sequence answered again.
        b.impressora.Roteiro({TImpressoraSimulada::Resposta::Responder, ".+0777}", 0, {}, "23"});
        b.ecf.ECF().GetPoucoPapel();
        b.impressora.LimparComandos();
        b.impressora.Roteiro({TImpressoraSimulada::Resposta::Partes, {}, 0, {}, "01", {{c.resposta, 0}}});
        const QString f = MensagemFalha([&] {
            b.ecf.VendeItem(QStringLiteral("7892"), QStringLiteral("FEIJAO"), QStringLiteral("T01"), 1, 8.50);
        });
        EXPECT_EQ(f == u"(nada)", c.desfecho != Recusado) << f.toStdString();
        EXPECT_EQ(b.comandos(QStringLiteral("01")).size(), c.desfecho == Conferido ? 2 : 1);
        EXPECT_EQ(b.impressora.Estado().ItensCupom.size(), c.desfecho == Conferido ? 2u : 1u);
        EXPECT_EQ(b.semPapel, c.semPapel ? 1 : 0);
    }
}

TEST(VUVuECFRespostaInteira, DeComandoSoInteira)
{
    {
        SCOPED_TRACE("Sweda");
        RespostaDeComandoSoInteira<TProtocoloSwedaSimulado>(
            ecfSweda, {{".+0042}", Feito},
                       {".-0001Item inexistente}", Recusado},
                       {".-P010  0001}", Recusado},
                       {".+00420000}", Conferido},
                       {".+042}", Conferido},
                       {".-00A1Item inexistente}", Conferido},
                       {".-P000  0009}", Conferido},
                       {".-P005  0777}", Conferido, true}});
    }
    {
        SCOPED_TRACE("Quattro");
        RespostaDeComandoSoInteira<TProtocoloQuattroSimulado>(
            ecfQuattro, {{".+0042}", Feito},
                         {".-0001ERRO:      083}", Recusado},
                         {".+00420000}", Conferido},
                         {".-0001ERRO:      0A3}", Conferido},
                         {".-P000  0009}", Conferido},
                         {".-0001ERRO:      068}", Conferido, true}});
    }
}

} // namespace
} // namespace tavoren::test

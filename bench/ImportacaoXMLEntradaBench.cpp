// A supplier's NF-e file imported into the goods entry screen and saved, in one run: the 500-line file's import and
// save against bare inserts of the same rows (nf, its 500 nfi and its nfe row, one statement a row, in one
// transaction) - "importar+gravar/insercoes", at most 10 - and the import's time per line of the 500-line file
// against that of a 50-line one ("linha500/linha50", at most 1.5: a line's check and filling do not grow with the
// lines before it). Medians of three runs each. Run by hand, it starts a private cluster of its own.
#include "EntradaBench.h"
#include "NotaFornecedorBench.h"
#include "TelasBench.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "goods/entry/UnFormNF.h"
#include "tests/support/ScriptedAnswers.h"

#include <QAbstractButton>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace tavoren;

namespace {

using bench::Mediana;
using bench::Ms;
using bench::Relogio;

constexpr int kLinhas = 500;

// Operation 500 is the code that importar selects and Insercoes writes. The cost centre and the
// account are inserted before it because its row names both (3 and 901).
struct Banco : bench::BancoClonado {
    Banco()
    {
        bench::PrepararProdutosFornecedor(QStringLiteral("10063021"));
        Executar("update par set parcnpjcpf = '11444777000161' where parcod = 1;"
                 "insert into cfop_reverso values (1, 60, 5102, 1102);"
                 "insert into cst_ipi_reverso values (1, 60, '50', '00');"
                 "insert into conta (conta_id, conta_descricao, conta_tipo) values (901, 'COMPRAS', 'D');"
                 "insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (3, 'COMERCIAL', 1);"
                 "insert into opnf (opnfcod, opnfdes, opnfnat, opnfsit, opnftopnfcod, opnfsta, opnfesp, "
                 "  opnftipoemissaonf, opnfcpr, opnf_cc_id, opnf_conta_id) values (500, 'COMPRA', 'E', 'A', 'CO', 'GC', "
                 "  'NF', 'T', 'N', 3, 901)");
        // Matches cc_nivel 1 of the cost centre inserted above, the one operation 500 uses.
        Sessao().Configuracao.NivelMaximoCentroCusto = 1;
    }
};

// The same rows written bare: the header, each item and the NF-e row, one insert each, in one transaction.
double Insercoes(int linhas, int numero)
{
    const auto inicio = Relogio::now();
    TControleTransacao::Executar(&numero, [&] {
        const int nota = int(ObterProximoValorSequencia(QStringLiteral("nf_nfcod_seq")));
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, "
                                       "nfvl, nfvlpro, nfbcicms, nfvlicms, nfvlipi, nfdtemi, nfdtsai, nfcadhorario) "
                                       "values (:0, 1, 60, :1, '9', 500, 'SA', 1, 1, 1, 1, 1, now(), now(), now())"),
                        QVariantList{nota, numero});
        // i is product, uve code and sequence number at once, so no two items share a product. The
        // amounts agree with each other: 13 x 23.45 = 304.85, 18% of it is 54.87 and 5% is 15.24.
        for (int i = 1; i <= linhas; ++i)
            ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, "
                                           "nfiprocod, nfiuvecod, nfiseq, nfiqtde, nfivl, nfivlunit, nfivltabunit, "
                                           "nfibcicms, nfivlicms, nfialiqicms, nfivlipi, nfialiqipi, nficfopcod, "
                                           "nficstcod, nfiuvemult) values (:0, 1, 60, :1, '9', :2, :3, :4, 13, 304.85, "
                                           "23.45, 23.45, 304.85, 54.87, 18, 15.24, 5, 1102, '000', 1)"),
                            QVariantList{nota, numero, i, i, i});
        // The number is padded with zeros to the 44 digits of an NF-e key: 7003 becomes forty
        // zeros and 7003, so keys differ as long as the numbers do.
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfenfnum, nfenfserie, nfenfparcod, "
                                       "nfechave, nfesituacao) values (:0, 1, :1, '9', 60, :2, 'AUTORIZADO')"),
                        QVariantList{nota, numero, QString::number(numero).rightJustified(44, u'0')});
    });
    return Ms(inicio);
}

void BM_ImportacaoXMLEntrada(benchmark::State& state)
{
    static Banco banco;
    test::ScriptedAnswers respostas;
    respostas.AceitarAvisos();
    QTemporaryDir pasta;
    // Raised before each use: the first pass takes 7001 for the 50-line file, 7002 for the
    // 500-line one and 7003 for the bare inserts, and the next begins at 7004. Static like the
    // database, which keeps the saved invoices, so the numbering goes on and does not restart.
    static int numero = 7000;
    std::vector<double> razoes, linhas, importar500, gravar500, insercoes500;
    // Times the import call alone; writing the file, opening the new invoice and choosing its
    // operation come before the clock. False means that the file could not be written in full, and
    // then ms is left as it was, or that QueryNFI does not hold exactly n items.
    const auto importar = [&](TFormNF* f, int n, double& ms) {
        const QByteArray bytes = bench::ArquivoNotaFornecedor(n, ++numero);
        const QString arquivo = pasta.filePath(QStringLiteral("nfe-%1.xml").arg(numero));
        QFile a(arquivo);
        if (bytes.isEmpty() || !a.open(QIODevice::WriteOnly) || a.write(bytes) != bytes.size())
            return false;
        // Closing flushes QFile's buffer, without which the import could read a file cut short.
        a.close();
        f->findChild<QAbstractButton*>(QStringLiteral("tbNovo"))->click();
        f->QueryNF[u"nfopnfcod"].SetAsInteger(500);
        const auto inicio = Relogio::now();
        f->ImportarArquivoXML(arquivo);
        ms = Ms(inicio);
        return f->QueryNFI.RecordCount() == n;
    };
    for (auto _ : state) {
        auto* f = new TFormNF;
        f->show();
        double ms50 = 0, ms500 = 0;
        if (!importar(f, 50, ms50)) {
            state.SkipWithError(qPrintable(QStringLiteral("the 50-line file was not imported: ") + respostas.Ultima().mensagem));
            delete f;
            return;
        }
        // The 50-line entry is dropped unsaved, so that the next click on tbNovo starts a new
        // invoice in the same form.
        f->QueryNF.Cancel();
        if (!importar(f, kLinhas, ms500)) {
            state.SkipWithError(qPrintable(QStringLiteral("the 500-line file was not imported: ") + respostas.Ultima().mensagem));
            delete f;
            return;
        }
        f->QueryNF[u"nftipofrete"].SetAsString(QStringLiteral("C"));
        const auto inicio = Relogio::now();
        f->findChild<QAbstractButton*>(QStringLiteral("tbGravar"))->click();
        const double msGravar = Ms(inicio);
        // The click returns nothing, so success is read from the last message; the text must equal
        // the form's word for word, or even a good save ends the run as an error.
        if (respostas.Ultima().mensagem != QStringLiteral("Nota fiscal gravada com sucesso!")) {
            state.SkipWithError(qPrintable(QStringLiteral("the 500-line entry was not saved: ") + respostas.Ultima().mensagem));
            delete f;
            return;
        }
        delete f;
        const double msInsercoes = Insercoes(kLinhas, ++numero);
        importar500.push_back(ms500);
        gravar500.push_back(msGravar);
        insercoes500.push_back(msInsercoes);
        // Both ratios pair times of the same pass, and their medians are taken after the loop.
        // With 50 ms for 50 lines and 600 ms for 500, the second is 1.2 / 1 = 1.2, under the 1.5.
        razoes.push_back((ms500 + msGravar) / msInsercoes);
        linhas.push_back((ms500 / kLinhas) / (ms50 / 50));
    }
    state.counters["ms_importar500"] = Mediana(importar500);
    state.counters["ms_gravar500"] = Mediana(gravar500);
    state.counters["ms_insercoes500"] = Mediana(insercoes500);
    bench::Razao(state, "importar+gravar/insercoes", Mediana(razoes), 10);
    bench::Razao(state, "linha500/linha50", Mediana(linhas), 1.5);
}
// The time the library itself reports covers whole passes, form and file making included; the
// counters come from the narrower clocks above.
BENCHMARK(BM_ImportacaoXMLEntrada)->Unit(benchmark::kSecond)->Iterations(bench::Tamanho(3, 1));

} // namespace

int main(int argc, char** argv) { return tavoren::bench::ExecutarBenchmarksTelas(argc, argv); }

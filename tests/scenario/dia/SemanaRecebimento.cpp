// Monday's receiving desk: one supplier's NF-e captured against its purchase order on the entry by order, the lots
// of a lot-controlled product entered before the release, and a blind check of a received invoice.
#include "SemanaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "config/UnDMConf.h"
#include "config/UnFormConf.h"
#include "framework/data/Sessao.h"
#include "goods/checks/UnFormEntrCega.h"
#include "goods/orders/UnNFPedCompra.h"
#include "products/record/UnFormProduto.h"
#include "products/record/UnFormProdutoAlternativo.h"
#include "products/registers/UnFormLote.h"
#include "registers/suppliers/UnFormForn.h"
#include "stock/lots/UnEntrLote.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace tavoren::cenario {

namespace {

// The lot-controlled product's unit barcode (EAN-13).
const char* const kBarrasLote = "7891000000014";

} // namespace

// One supplier's NF-e captured against its purchase order on "Entrada de Mercadoria" (the entry by order): the order
// chosen by "Novo", the file on the "Arquivo XML" tab ("Capturar XML": the order's received quantities, the note
// calculated and confronted with the order), saved there; the file kept beside those of the goods entry screen (the
// evening's books read it). The capture takes the supplier's PIS/COFINS situation 01 as 50 by its register's "CST
// Reverso", typed first.
void TSemanaDistribuidora::receberNoPedido(TCompra& c)
{
    c.xml = nfeFornecedor(c);
    if (c.xml.isEmpty())
        return;
    NoEscritorio();
    TOperadorDia operador;
    {
        auto forn = Tela<TFormForn>("formforn");
        forn->Abrir(m_fornecedores.value(c.fornecedor));
        Clicar(forn.get(), "tbAlterar");
        Digitar(forn.get(), "EditCSTCod", QStringLiteral("01"));
        Digitar(forn.get(), "EditCSTCod_Ent", QStringLiteral("50"));
        Clicar(forn.get(), "bbInserirCST");
        Gravar(forn.get(), forn->QueryPar, operador, QStringLiteral("CST reverso do fornecedor"));
    }
    const QString arquivo = m_pastaNFe->filePath(QStringLiteral("pedido-NFe%1.xml").arg(c.chave));
    QFile a(arquivo);
    if (!a.open(QIODevice::WriteOnly) || a.write(c.xml.toUtf8()) < 0) {
        falha(QStringLiteral("arquivo da nota %1 não escrito").arg(c.numero));
        return;
    }
    a.close();
    operador.janelas.insert(QStringLiteral("DialogoArquivo"), [arquivo](QWidget& w) {
        static_cast<QFileDialog&>(w).selectFile(arquivo);
        return int(QDialog::Accepted);
    });
    QPointer<TFormNFPedCompra> f = Abrir<TFormNFPedCompra>("formnfpedcompra");
    EscolherRegistro(operador, QStringLiteral("pccod"), c.pedido);
    Clicar(f, "tbNovo");
    const auto desistir = [&](const QString& oque) {
        falha(oque + QStringLiteral(": ") + operador.mensagens.join(QStringLiteral(" / ")) + u' ' +
              f->RichEditXML->toPlainText().right(1500));
        delete f.data();
    };
    if (!f->QueryNF.IsEditing())
        return desistir(QStringLiteral("pedido %1 não aberto na entrada por pedido").arg(c.pedido));
    Clicar(f, "tbCapturarXML");
    if (!f->XMLCapturado() || !f->RichEditXML->toPlainText().contains(QStringLiteral("ARQUIVO IMPORTADO COM SUCESSO!")))
        return desistir(QStringLiteral("NF-e %1 não capturada no pedido").arg(c.numero));
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    c.nota = valor(QStringLiteral("select nfcod from nf where nfnum = :0 and nfparcod = :1"),
                   QVariantList{c.numero, m_fornecedores.value(c.fornecedor)})
                 .toInt();
    if (!c.nota)
        return desistir(QStringLiteral("entrada por pedido da nota %1").arg(c.numero));
    // Its file in the folder of the day's entries, beside the first one's (the goods entry screen's).
    const auto pasta = [this](const TCompra& e) {
        QDirIterator it(m_pastaNFe->filePath(QStringLiteral("XML_AUTOMATICO")), {e.chave + QStringLiteral("-nfe.xml")},
                        QDir::Files, QDirIterator::Subdirectories);
        return it.hasNext() ? QFileInfo(it.next()).path() : QString();
    };
    conferir(QStringLiteral("pasta do XML da entrada por pedido"), pasta(c),
             m_compras.first().nota ? pasta(m_compras.first()) : QStringLiteral("?"));
    m_notaPedido = QStringLiteral("nota %1 do pedido %2 capturada no \"Arquivo XML\" e gravada, pedido %3, %4 itens")
                       .arg(c.numero)
                       .arg(c.pedido)
                       .arg(valor(QStringLiteral("select pcsta from pc where pccod = :0"), c.pedido),
                            valor(QStringLiteral("select count(*) from nfi where nfinfcod = :0"), c.nota));
    delete f.data();
}

// A product the main supplier starts delivering, controlled by lot: typed on the product register as the morning's
// ("Usa controle de lote" ticked), its box of 12 on the packagings' screen and two lots of it on the lots register;
// three boxes ordered on the purchase order screen and entered from the supplier's file on the goods entry screen as
// the others; before the release, the entry's line split into its lots on "Manutenção de Entrada de Lote": two boxes
// of the first lot, one of the second ("Lotes gravados com sucesso!"), the lot stock in with its movements.
void TSemanaDistribuidora::entradaLote()
{
    NoEscritorio();
    TOperadorDia operador;
    const QStringList cadastro = valor(QStringLiteral("select concat_ws(',', promarcascod, estappcod, prodeppcod) from "
                                                       "pro join est on estprocod = procod and estempparcod = 1 where "
                                                       "procod = :0"),
                                        produto(1))
                                      .split(u',');
    {
        auto f = Tela<TFormProduto>("formproduto");
        Clicar(f.get(), "tbNovo");
        Digitar(f.get(), "DBEditProdes", QStringLiteral("AZEITE EXTRA VIRGEM"));
        Digitar(f.get(), "DBEditProref", QStringLiteral("R-LT"));
        Digitar(f.get(), "DBEditMarca", cadastro.value(0));
        Digitar(f.get(), "DBEditAppCod", cadastro.value(1));
        Digitar(f.get(), "DBEditCECod", QString::number(categoriaProduto()));
        Digitar(f.get(), "DBEditDepp", cadastro.value(2));
        Digitar(f.get(), "DBEditUVEDes", QStringLiteral("UNIDADE"));
        Digitar(f.get(), "DBEditUVEUN", QStringLiteral("UN"));
        Digitar(f.get(), "DBEditUVEMult", QStringLiteral("1"));
        Digitar(f.get(), "DBEditUVEPesoLiq", QStringLiteral("0,5"));
        Digitar(f.get(), "DBEditUVEPesoBruto", QStringLiteral("0,6"));
        Digitar(f.get(), "DBEditUVEVolume", QStringLiteral("1"));
        Digitar(f.get(), "DBEditUVECodBar", QString::fromLatin1(kBarrasLote));
        Digitar(f.get(), "DBEditFPEForCod", QString::number(m_fornecedores.value(0)));
        Digitar(f.get(), "DBEditFPECodProForn", QStringLiteral("OA-LT"));
        Digitar(f.get(), "DBEditFPEMult", QStringLiteral("12"));
        Digitar(f.get(), "DBEditFPEQtMaster", QStringLiteral("12"));
        Digitar(f.get(), "DBEditNCM", QStringLiteral("10063021"));
        Digitar(f.get(), "DBEditPisCofins_cst", QStringLiteral("01"));
        Marcar(f.get(), "DBCheckBoxLote", true);
        Digitar(f.get(), "DBEditProdes", QStringLiteral("AZEITE EXTRA VIRGEM"));
        Gravar(f.get(), f->DM->QPro, operador, QStringLiteral("produto com controle de lote"));
        m_produtoLote = f->DM->CodigoProduto();
    }
    if (!m_produtoLote)
        return falha(QStringLiteral("produto com controle de lote não gravado: ") +
                     operador.mensagens.join(QStringLiteral(" / ")));
    conferir(QStringLiteral("controle de lote do produto"),
             valor(QStringLiteral("select estusacontrolelote from est where estempparcod = 1 and estprocod = :0"),
                   m_produtoLote),
             QStringLiteral("S"));
    {
        auto f = Tela<TFormProdutoUVE>("formprodutouve");
        EscolherRegistro(operador, QStringLiteral("procod"), m_produtoLote);
        Clicar(f.get(), "tbBuscar");
        Clicar(f.get(), "tbAlterar");
        Digitar(f.get(), "EditUVEDes", QStringLiteral("CAIXA 12"));
        Digitar(f.get(), "EditUVEUn", QStringLiteral("CX"));
        Digitar(f.get(), "EditUVEMult", QStringLiteral("12"));
        Digitar(f.get(), "EditUVEPesoLiq", QStringLiteral("6"));
        Digitar(f.get(), "EditUVEPesoBruto", QStringLiteral("7"));
        Digitar(f.get(), "EditUVEVolume", QStringLiteral("1"));
        Digitar(f.get(), "EditUVEDispVen", QStringLiteral("N"));
        Tecla(f.get(), "EditUVEDispFV", Qt::Key_Return);
        Clicar(f.get(), "tbGravar");
    }
    // As the morning's products: the stock row's tax groups (no register screen shows them).
    TQuery grupos{QStringLiteral("update est set estgtcode = :0, estgtcodi = :1 where estempparcod = 1 and estprocod = :2")};
    grupos.SetParams(QVariantList{grupoEstado(), grupoInterestadual(), m_produtoLote});
    grupos.ExecSQL();
    QList<int> lotes;
    {
        auto f = Tela<TFormLote>("formlote");
        for (const char* partida : {"AZ-101", "AZ-102"}) {
            Clicar(f.get(), "tbNovo");
            Digitar(f.get(), "DBEditProCod", QString::number(m_produtoLote));
            Componente(f.get(), "DBEdit5")->setFocus();
            Digitar(f.get(), "DBEdit5", QString::fromLatin1(partida));
            Digitar(f.get(), "DBEdit2", QStringLiteral("OLIVAL"));
            f->DTPDtVenc->setDate(QDate::currentDate().addYears(1));
            Gravar(f.get(), f->QueryCadastro, operador, QStringLiteral("lote ") + QString::fromLatin1(partida));
            lotes << f->QueryCadastro[u"lotecod"].AsInteger();
        }
    }
    TCompra c;
    c.fornecedor = 0;
    c.numero = 7950;
    c.itens << TItemCompra{m_produtoLote,
                           valor(QStringLiteral("select uvecod from uve where uveprocod = :0 and uvemult = 12"),
                                 m_produtoLote)
                               .toInt(),
                           3, 216.00};
    gravarPedidoCompra(c);
    usarEntradaCega(true);
    receber(c);
    usarEntradaCega(false);
    m_compras << c;
    if (!c.nota)
        return;

    QPointer<TFormEntrLote> f = Abrir<TFormEntrLote>("formentrlote");
    EscolherRegistro(operador, QStringLiteral("nfcod"), c.nota);
    Clicar(f, "tbBuscar");
    if (!f->QueryNF.IsEditing()) {
        falha(QStringLiteral("entrada %1 não aberta na entrada de lote: %2")
                  .arg(c.numero)
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
        delete f.data();
        return;
    }
    QStringList digitados;
    for (const auto& [lote, caixas] : {std::pair{lotes.value(0), 2}, std::pair{lotes.value(1), 1}}) {
        test::Redigitar(f->EditLoteCod, QString::number(lote));
        test::Redigitar(f->EditQtde, QString::number(caixas));
        QTest::keyClick(f->EditQtde, Qt::Key_Return);
        digitados << QStringLiteral("%1:%2").arg(lote).arg(caixas);
    }
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    if (!operador.mensagens.contains(QStringLiteral("Lotes gravados com sucesso!")))
        falha(QStringLiteral("lotes da entrada %1 não gravados: %2")
                  .arg(c.numero)
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
    m_lotes = digitados.join(u' ');
    delete f.data();
    conferirEntradaCega(c);
}

// "Usa Entrada Cega" on the configuration screen.
void TSemanaDistribuidora::usarEntradaCega(bool usar)
{
    NoEscritorio();
    TOperadorDia operador;
    TDMConf dm;
    auto f = std::make_unique<TFormConf>(&dm);
    Mostrar(f.get());
    f->tbAlterar->click();
    Marcar(f.get(), "confusaentradacega", usar);
    Gravar(f.get(), dm.QueryConf, operador, QStringLiteral("entrada cega"));
}

// The receiving clerk's blind count of the entry on "Entrada Cega": the pending check found by "&Buscar" (the
// invoice's items not shown), "&Alterar", the product's barcode scanned into "Produto" (the invoice's line is in its
// unit packaging, which carries it), three counted and one of them refused, Enter in "Qtde. Confer."; "&Gravar", then
// the supervisor's "&Aprovar" confirmed ("Entrada Cega aprovada com sucesso").
void TSemanaDistribuidora::conferirEntradaCega(const TCompra& c)
{
    NoEscritorio();
    TOperadorDia operador;
    const int checagem = valor(QStringLiteral("select entrcegacodigo from entrcega where entrceganfcod = :0"), c.nota)
                             .toInt();
    if (!checagem)
        return falha(QStringLiteral("entrada %1 sem entrada cega").arg(c.numero));
    EscolherNaLista(operador, QStringLiteral("Codigo"), c.nota);
    auto f = Tela<TFormEntrCega>("formentrcega");
    Clicar(f.get(), "tbBuscar");
    if (f->Checagem() != checagem)
        return falha(QStringLiteral("entrada cega da nota %1 não encontrada: %2")
                         .arg(c.numero)
                         .arg(operador.mensagens.join(QStringLiteral(" / "))));
    Clicar(f.get(), "tbAlterar");
    Mostrar(f.get()); // back from the list
    test::Redigitar(f->EditProduto, QString::fromLatin1(kBarrasLote));
    f->EditQtdeDevol->setFocus(); // leaving the product identifies it by its barcode
    test::Redigitar(f->EditQtdeDevol, QStringLiteral("1"));
    test::Redigitar(f->EditQtdeConfer, QStringLiteral("3"));
    QTest::keyClick(f->EditQtdeConfer, Qt::Key_Return);
    operador.mensagens.clear();
    Clicar(f.get(), "tbGravar");
    Clicar(f.get(), "tbAprovar");
    if (!operador.mensagens.contains(QStringLiteral("Entrada Cega aprovada com sucesso")))
        falha(QStringLiteral("entrada cega da nota %1 não aprovada: %2")
                  .arg(c.numero)
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
    m_entradaCega = valor(QStringLiteral("select entrcegasta || ' ' || string_agg(entrcegaiprocod || ': nota ' || "
                                         "trim_scale(entrcegaiqtdenf::numeric) || ', conferidas ' || "
                                         "trim_scale(coalesce(entrcegaiqtdeconfer, 0)::numeric) || ', devolvidas ' || "
                                         "trim_scale(coalesce(entrcegaiqtdedevol, 0)::numeric), '; ') from entrcega join "
                                         "entrcegai on entrcegaientrcegacodigo = entrcegacodigo where entrcegacodigo = "
                                         ":0 group by entrcegasta"),
                          checagem);
    conferir(QStringLiteral("entrada cega aprovada com a divergência contada"), m_entradaCega,
             QStringLiteral("A %1: nota 3, conferidas 3, devolvidas 1").arg(m_produtoLote));
}

// In each company every lot-controlled product's stock is the sum of its lots' stock, and each lot's stock what its
// movements add up to.
void TSemanaDistribuidora::conferirLotes()
{
    conferir(QStringLiteral("produtos com controle de lote cujos lotes não somam o estoque (empresa:produto)"),
             valor(QStringLiteral(
                 "select coalesce(string_agg(estempparcod || ':' || estprocod, ','), '') from est e where "
                 "estusacontrolelote = 'S' and estqtde <> (select coalesce(sum(estloteqtde), 0) from estlote where "
                 "estloteempparcod = e.estempparcod and estloteprocod = e.estprocod)")),
             QString());
    conferir(QStringLiteral("lotes cujo estoque não fecha com os movimentos (empresa:lote)"),
             valor(QStringLiteral(
                 "select coalesce(string_agg(estloteempparcod || ':' || estlotelotecod, ','), '') from estlote l where "
                 "estloteqtde <> (select coalesce(sum(case estlotemvnatcod when 'E' then 1 else -1 end * estlotemvqtde * "
                 "estlotemvuvemult), 0) from estlotemv where estlotemvempparcod = l.estloteempparcod and "
                 "estlotemvlotecod = l.estlotelotecod and estlotemvpendente = 'N')")),
             QString());
}

} // namespace tavoren::cenario

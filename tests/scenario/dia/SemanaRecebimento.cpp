// Monday's receiving desk: one supplier's NF-e captured against its purchase order on the entry by order, the lots
// of a lot-controlled product entered before the release, and a blind check of a received invoice.
#include "SemanaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "framework/data/Sessao.h"
#include "goods/orders/UnNFPedCompra.h"
#include "registers/suppliers/UnFormForn.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextEdit>

namespace tavoren::cenario {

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
    Sessao().Login = QStringLiteral("tavoren");
    Sessao().Usuario = 2;
    Sessao().Numero = 0;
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

} // namespace tavoren::cenario

#pragma once
// A supplier's invoice typed on the goods entry screen as the day's stock clerk types it, shared by the week and the
// workstation killed in the middle of an entry: the header (operation, supplier by CNPJ, series and number, the
// purchase order it delivers) and each item in the product's box of 12 (chosen in the packaging list) with its value
// and ICMS.

#include "framework/data/DataSet.h"
#include "framework/data/EventosConsulta.h"
#include "framework/search/FormL.h"
#include "goods/entry/UnFormNF.h"

#include <QTest>

namespace tavoren::cenario {

// The packaging list's answer: the box of 12.
inline int EscolherCaixa12(QWidget& w)
{
    auto& l = static_cast<TFormL&>(w);
    l.show();
    for (l.QueryLoc.First(); !l.QueryLoc.Eof(); l.QueryLoc.Next())
        if (AbrirConsultaValor(QStringLiteral("select uvemult from uve where uvecod = :0"),
                               l.QueryLoc[u"Embalagem"].AsInteger())
                .toDouble()
            == 12)
            break;
    l.DBGridBDblClick();
    return l.ModalResult();
}

// "Novo" and the header; the order (when given) checked for its delivery date, its freight taken.
inline void DigitarNotaEntrada(TFormNF* f, int operacao, const QString& cnpj, int numero, int pedido)
{
    f->findChild<QAbstractButton*>(QStringLiteral("tbNovo"))->click();
    f->QueryNF[u"nfopnfcod"].SetAsInteger(operacao);
    f->EditCNPJEnter();
    f->EditCNPJ->setText(cnpj);
    f->EditCNPJExit();
    f->QueryNF[u"nfserie"].SetAsString(QStringLiteral("1"));
    f->QueryNF[u"nfnum"].SetAsInteger(numero);
    f->DBEditNFNumExit();
    if (pedido > 0) {
        f->QueryNF[u"nfpccod"].SetAsInteger(pedido);
        f->DBEditPedExit();
    }
}

// One item: the product, its boxes, its value (boxes times the box's value, "25,90"), CST 000 and CFOP 1102, the
// whole value as the base of 18 % ICMS; Enter in the panel's last edit adds it.
inline void DigitarItemEntrada(TFormNF* f, int produto, int caixas, const QString& valorCaixa)
{
    const QString total =
        QString::number(caixas * QString(valorCaixa).replace(u',', u'.').toDouble(), 'f', 2).replace(u'.', u',');
    f->Edit10->setText(QString::number(produto));
    f->Edit10Exit();
    f->EditQtde->setText(QString::number(caixas));
    f->EditValor->setText(total);
    f->EditValorExit();
    f->EditCST->setText(QStringLiteral("000"));
    f->EditCFOP->setText(QStringLiteral("1102"));
    f->EditBCICMS->setText(total);
    f->EditAliqICMS->setText(QStringLiteral("18"));
    f->EditAliqICMSExit(); // leaving the rate: the ICMS value and "other"
    f->EditDespNRat->setFocus();
    QTest::keyClick(f->EditDespNRat, Qt::Key_Return);
}

} // namespace tavoren::cenario

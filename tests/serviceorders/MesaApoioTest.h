#pragma once
// The desk's fixture: products, price book, plans, client 50 and seller 60, and the steps of a new order typed at
// TFrmApoio (the client chosen, the seller and plan typed, an item's row filled and confirmed).
#include "tests/registers/RegistrosTest.h"
#include "tests/support/Digitacao.h"

#include "framework/search/FormL.h"
#include "framework/search/ModoBuscaProduto.h"
#include "serviceorders/desk/UnFrmApoio.h"

#include "crm/UnFrmAddVisita.h"
#include "framework/data/EventosConsulta.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <functional>

namespace tavoren::test {

class MesaApoioTest : public RegistrosTest {
protected:
    void SetUp() override
    {
        RegistrosTest::SetUp();
        // ARROZ (100) in a box (CX, sub-segment 3, 100,00 on column 3, 120,00 on column 4) and a bale (FD, 2,
        // 50,00 / 60,00); FEIJAO (101) in one box (50,00 / 55,00). Client 50 on book 1 (3 % product discount),
        // seller 60 with the products' commission rule, plans 1 (column 3) and 2 (column 4), both on the book.
        sql("insert into marcas (marcascod, marcasdes) values (1, 'MARCA');"
            "insert into depp (deppcod, deppdes) values (1, 'MERCEARIA');"
            "insert into unidade (uncod, undes) values ('CX', 'CAIXA'), ('FD', 'FARDO') on conflict do nothing;"
            "insert into pro (procod, prodes, promarcascod, prodeppcod, proncm) values (100, 'ARROZ', 1, 1, '10063021'),"
            "  (101, 'FEIJAO', 1, 1, '10063021');"
            "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uveun, uvemult, uvessegcod, uvedispven, uvecodbar, "
            "  uvediv, uvepesob) values (5000, 100, 'P', 'CX', 'CX', 12, 3, 'S', '7891000', 1, 12),"
            "  (5001, 100, 'A', 'FD', 'FD', 6, 2, 'S', '7892000', 1, 6),"
            "  (5002, 101, 'P', 'CX', 'CX', 10, 3, 'S', '7893000', 1, 10);"
            "insert into est (estempparcod, estprocod, estqtde, estqtderes, estdispven, estcecod, estgtcode, estgtcodi) "
            "  values (1, 100, 600, 0, 'S', 10, 1, 1), (1, 101, 600, 0, 'S', 10, 1, 1);"
            "insert into lp (lpcod, lpdes, lpempparcod) values (1, 'LIVRO', 1);"
            "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_preco_venda_telem, tp_preco_venda_balcao, "
            "  tp_desconto_produto, tp_disp) values (1, 100, 2, 3, 3, 'S'), (1, 101, 2, 3, 3, 'S');"
            "insert into clp (clpcod, clpdes) values (3, 'COLUNA 3'), (4, 'COLUNA 4');"
            "alter table tp_tl add column tp_cl_3 numeric(15, 4); alter table tp_tl add column tp_cl_4 numeric(15, 4);"
            "insert into tp_tl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_3, tp_cl_4) values (1, 100, 3, 100, 120), "
            "  (1, 100, 2, 50, 60), (1, 101, 3, 50, 55);"
            "insert into pp (ppcod, ppdes, ppclpcod, pp_pz_medio, ppcom) values (1, 'A VISTA', 3, 0, 'S'), "
            "  (2, 'ESPECIAL', 4, 0, 'S');"
            "insert into lpclp (lpclplpcod, lpclpclpcod) values (1, 3), (1, 4);"
            "insert into par (parcod, pardes, parcnpjcpf, parsit) values (50, 'CLIENTE', '11444777000161', 'A'),"
            "  (60, 'RCA', '', 'A');"
            "insert into cli (cliparcod, clicontricms, clilpcod, clilim, clipz) values (50, 'S', 1, 100000, 90);"
            "insert into cr (crcod, crdes, crdesc) values (10, 'REGIAO', 20) on conflict (crcod) do update set crdesc = 20;"
            "insert into rca (rcaparcod, rcacrcod) values (60, 10);"
            "insert into crce (crceempparcod, crcecrcod, crcececod, crceperccom) values (1, 10, 10, 2.5);"
            // Collection type 1, of the client's own list and allowed for sales.
            "insert into tc (tccod, tcdes, tctdoc, tccom) values (1, 'CARTEIRA', 'CA', 'S');"
            "insert into clitc (clitccliparcod, clitctccod, clitcseq) values (50, 1, 1)");
    }
    // A new order of client 50 by seller 60 on plan 1.
    TFrmApoio* novoPedido()
    {
        TFrmApoio* f = abrir<TFrmApoio>("frmapoio");
        clicar(f, "tbNovo");
        respostas.ResponderDialogo(escolherNaLista("parcod", 50));
        clicar(f, "tbclibuscar");
        f->QueryPV[u"pvparcod"].SetAsInteger(60);
        f->DBEditVendedorExit();
        // The plan typed and left, as the user does: its lookup and the order's plan check both run.
        MostrarAtiva(f);
        f->PageControlPrincipal->setCurrentIndex(1);
        Redigitar(f->DBEditPlano, QStringLiteral("1"));
        f->DBEditTipoCobranca->setFocus();
        EXPECT_EQ(f->ColunaPrecoPlano, 3);
        EXPECT_EQ(Achar<QLineEdit>(f, "EditPlanoDes")->text(), u"A VISTA");
        return f;
    }
    static std::function<int(QWidget&)> embalagem(int codigo)
    {
        return [codigo](QWidget& w) {
            auto& l = static_cast<TFormL&>(w);
            l.show();
            EXPECT_TRUE(l.QueryLoc.Locate(QStringLiteral("Embalagem"), codigo));
            l.DBGridBDblClick();
            return l.ModalResult();
        };
    }
    // The row filled by a code in a mode ("Pro.", "C.B.").
    void produto(TFrmApoio* f, const char* modo, const char* codigo)
    {
        while (f->bbPro->text() != QLatin1String(modo))
            f->bbsetaClick();
        f->Editcodpro->setText(QString::fromLatin1(codigo));
        f->EditcodproExit();
    }
    // Types the row's values and presses Enter in its last edit.
    void confirmar(TFrmApoio* f, const char* quantidade, const char* desconto = nullptr, const char* venda = nullptr)
    {
        f->EditQtde->setText(QString::fromLatin1(quantidade));
        if (venda) {
            f->EditVunvend->setText(QString::fromUtf8(venda));
            f->EditVunvendExit();
        }
        if (desconto) {
            f->EditDesconto->setText(QString::fromUtf8(desconto));
            f->EditDescontoExit();
        }
        f->ConfirmarItemTeclado();
    }
    // "product/sub-segment:quantity:table:sale" of each item, in order.
    static QString itens(TFrmApoio* f)
    {
        QStringList r;
        TQuery& i = f->QueryPVI;
        for (i.First(); !i.Eof(); i.Next())
            r << QStringLiteral("%1/%2:%3:%4:%5")
                     .arg(i[u"pviprocod"].AsInteger())
                     .arg(i[u"pviuvessegcod"].AsInteger())
                     .arg(i[u"pviqtde"].AsDecimal().Texto(), i[u"pvivv"].AsDecimal().Texto(),
                          i[u"pvivvate"].AsDecimal().Texto());
        return r.join(u' ');
    }
};

} // namespace tavoren::test

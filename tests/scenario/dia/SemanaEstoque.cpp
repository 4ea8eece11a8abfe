// The week's stock and invoice flows: one shelf counted under a rotating count, an ICMS complement of a sale, part of
// a supplier invoice returned.
#include "SemanaDistribuidora.h"

#include "OperadorDia.h"
#include "TelasDia.h"
#include "framework/data/Sessao.h"
#include "framework/search/FormL.h"
#include "invoicing/outgoing/UnComplICMS.h"
#include "invoicing/outgoing/UnComplICMSListaNF.h"
#include "invoicing/returns/UnLNF.h"
#include "invoicing/returns/UnNFDev.h"
#include "stock/counts/UnContagemEst.h"
#include "stock/counts/UnCtrlContagemEst.h"

#include <QTest>

namespace tavoren::cenario {

namespace {

// An invoice list (of class `Lista`) answered with the invoice `nota`, taken by the list's `tomar`.
template <class Lista> std::function<int(QWidget&)> TomarNota(int nota, void (Lista::*tomar)())
{
    return [nota, tomar](QWidget& w) {
        auto* l = dynamic_cast<Lista*>(&w);
        if (!l)
            return int(mrCancel);
        l->show();
        if (!l->QueryNF.Locate(QStringLiteral("nfcod"), nota))
            return int(mrCancel);
        (l->*tomar)();
        return l->ModalResult();
    };
}

} // namespace

// Thursday evening, one shelf of two products counted: the rotating count opened over them on "Controle da
// Contagem de Estoque" (the products chosen together on its list), count 1 typed on "Contagem de Estoque" (one unit
// missing on the first, the second as it stands) and saved, then the count finalised and applied on the control
// screen opened again: the missing unit leaves the stock with its movement, the other product is untouched.
void TSemanaDistribuidora::contarPrateleira()
{
    NoEscritorio();
    QList<int> produtos;
    QList<double> estoques;
    {
        TQuery q;
        q.SetSQL(QStringLiteral("select estprocod, estqtde from est where estempparcod = 1 and coalesce(estusacontrolelote, "
                                "'N') <> 'S' and coalesce(estforalinha, 'N') <> 'S' and estqtde - coalesce(estqtderes, 0) "
                                "- coalesce(estqtdebloq, 0) - coalesce(estqtdepend, 0) >= 2 order by estprocod limit 2"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            produtos << q.Fields(0).AsInteger();
            estoques << q.Fields(1).AsFloat();
        }
    }
    if (produtos.size() < 2) {
        falha(QStringLiteral("contagem: nenhuma prateleira com estoque livre"));
        return;
    }
    TOperadorDia operador;
    operador.janelas.insert(QStringLiteral("FormLAvanc"), [produtos](QWidget& w) {
        auto& l = static_cast<TFormLAvanc&>(w);
        l.show();
        TQuery& q = l.Consulta();
        for (int p : produtos) {
            if (!q.Locate(q.Fields(1).FieldName(), p))
                return int(mrCancel);
            l.DBGridB->OnDblClick(*l.DBGridB);
        }
        QTest::keyClick(l.DBGridB, Qt::Key_Return);
        return l.ModalResult();
    });
    QPointer<TFrmCtrlContagemEst> controle = Abrir<TFrmCtrlContagemEst>("frmctrlcontagemest");
    Marcar(controle, "cbParcial", true);
    Clicar(controle, "sbPro");
    Clicar(controle, "tbAbrir");
    m_contagem = controle->Contagem();
    delete controle.data();
    if (m_contagem <= 0) {
        falha(QStringLiteral("contagem rotativa não aberta: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }

    // The counter takes count 1 and types the shelf.
    QPointer<TFrmContagemEst> contagem = Abrir<TFrmContagemEst>("frmcontagemest");
    Clicar(contagem, "tbNovo");
    QList<int> linhas;
    for (int p : produtos)
        linhas << (contagem->QueryEst.Locate(QStringLiteral("estprocod"), p) ? contagem->QueryEst.RecNo() - 1 : -1);
    contagem->QueryEst.First();
    if (contagem->Modo() != 0 || linhas.contains(-1)) {
        falha(QStringLiteral("contagem: a prateleira não foi listada na digitação (%1)")
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
        delete contagem.data();
        return;
    }
    for (int i = 0; i < produtos.size(); ++i)
        DigitarCelula(contagem, "DBGrid1", linhas[i], "qtde", Decimal(estoques[i] - (i == 0 ? 1 : 0)));
    Clicar(contagem, "tbGravar");
    const bool gravada = contagem->Modo() == 1;
    delete contagem.data();
    if (!gravada) {
        falha(QStringLiteral("contagem digitada não gravada: ") + operador.mensagens.join(QStringLiteral(" / ")));
        return;
    }

    // The supervisor finalises it and applies count 1.
    controle = Abrir<TFrmCtrlContagemEst>("frmctrlcontagemest");
    operador.mensagens.clear();
    Clicar(controle, "tbGravar");
    delete controle.data();
    m_prateleira = QStringLiteral("produtos %1 e %2").arg(produtos[0]).arg(produtos[1]);
    conferir(QStringLiteral("contagem rotativa aplicada (situação/contados/diferenças/movimento/estoque)"),
             valor(QStringLiteral(
                       "select concat_ws('/', inv_sta, (select count(*) from itens_inventario where i_inv_id = inv_id and "
                       "i_qtde1 is not null), (select string_agg(trim_scale(i_dif_estoque)::text, ',' order by i_proid) from "
                       "itens_inventario where i_inv_id = inv_id), (select string_agg(estmvnatcod || "
                       "trim_scale(estmvqtde * estmvuvemult), ',') from estmv where estmvempparcod = 1 and estmvdoccod = "
                       "inv_id and estmvhistorico = 'LANCAMENTO DE CONTAGEM DE ESTOQUE ROTATIVO'), (select "
                       "string_agg(trim_scale(estqtde)::text, ',' order by estprocod) from est where estempparcod = 1 and "
                       "estprocod in (:1, :2))) from inventario where inv_id = :0"),
                   QVariantList{produtos[0], produtos[1], m_contagem}),
             QStringLiteral("FA/2/-1,0/S1/%1,%2").arg(estoques[0] - 1).arg(estoques[1]));
}

// Thursday evening, the ICMS of the day's last sales invoice complemented on "Complemento de Nota Fiscal"
// (TFormComplICMS, "formcomplicms"): "Saída", "Novo", the new installation's operation 218 typed, the base invoice
// chosen on its list (TFormComplICMSListaNF), its first line's ICMS base, rate and value typed, "Gravar": an outgoing
// complement numbered in the sales' series, pointing at its invoice, no goods and no receivable.
void TSemanaDistribuidora::complementarICMS()
{
    NoEscritorio();
    const int base = valor(QStringLiteral("select max(nfcod) from nf join opnf on opnfcod = nfopnfcod where opnfnat = 'S' "
                                          "and opnftopnfcod = 'VE' and nfserie = '1' and nfsta = 'FT'"))
                         .toInt();
    if (base <= 0) {
        falha(QStringLiteral("complemento de ICMS: nenhuma nota de venda"));
        return;
    }
    // The complement numbered as the sales' invoices: on "Sequencia de notas fiscais" from the NF-e layout the
    // installation gave it to the base invoice's.
    try {
        moverOperacao(218, valor(QStringLiteral("select eollaycod from eol join nf on nfopnfcod = eolopnfcod where "
                                                "eolempparcod = 1 and nfcod = :0"),
                                 base)
                               .toInt());
    } catch (const std::exception& e) {
        falha(QStringLiteral("complemento de ICMS: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    TOperadorDia operador;
    const auto lista = TomarNota<TFormComplICMSListaNF>(base, &TFormComplICMSListaNF::DBGridNFDblClick);
    operador.janelas.insert(QStringLiteral("FormComplICMSListaNF"), lista);
    operador.janelas.insert(QStringLiteral("TFormComplICMSListaNF"), lista);
    QPointer<TFormComplICMS> f = Abrir<TFormComplICMS>("formcomplicms");
    Clicar(f, "bbSaida");
    Clicar(f, "tbNovo");
    test::Redigitar(f->DBEdit1, QStringLiteral("218"));
    f->Mnfobs->setFocus(); // leaving validates it
    Clicar(f, "bbLnf");
    if (f->QueryNFI.RecordCount() == 0) {
        falha(QStringLiteral("complemento de ICMS: a nota %1 não foi tomada (%2)")
                  .arg(base)
                  .arg(operador.mensagens.join(QStringLiteral(" / "))));
        f->QueryNF.Cancel();
        delete f.data();
        return;
    }
    DigitarCelula(f, "DBGridNFEntr", 0, "nfibcicms", QStringLiteral("100,00"));
    DigitarCelula(f, "DBGridNFEntr", 0, "nfialiqicms", QStringLiteral("18,00"));
    DigitarCelula(f, "DBGridNFEntr", 0, "nfivlicms", QStringLiteral("18,00"));
    operador.mensagens.clear();
    Clicar(f, "tbGravar");
    m_complemento = f->QueryNF.IsEditing() ? 0 : f->QueryNF[u"nfcod"].AsInteger();
    if (m_complemento <= 0) {
        falha(QStringLiteral("complemento de ICMS não gravado: ") + operador.mensagens.join(QStringLiteral(" / ")));
        f->QueryNF.Cancel();
    }
    delete f.data();
    if (m_complemento > 0)
        conferir(QStringLiteral("complemento de ICMS (série/base/ICMS/itens/parcelas/movimentos)"),
                 valor(QStringLiteral(
                           "select concat_ws('/', nfserie, nfdevolnfcod, trim_scale(nfvlicms), (select count(*) from nfi "
                           "where nfinfcod = nfcod), (select count(*) from cpr where cprnfcod = nfcod), (select count(*) "
                           "from estmv where estmvopnfcod = 218)) from nf where nfcod = :0"),
                       m_complemento),
                 QStringLiteral("1/%1/18/1/0/0").arg(base));
}

// Friday, after the return by load: one box of the first item of Monday's second entry goes back to its supplier on
// "Devolução de Notas Fiscais p/ Fornecedor" (TFormNFDev, "formnfdev"): "Novo", the supplier, the partial-return
// operation, the entry chosen on its list (TFormLNF), the reason, the box typed in the items' "Qt.Devolv" cell,
// "Gravar" without installments: an own-issue return invoice numbered in the returns' series, the box out of stock.
void TSemanaDistribuidora::devolverParte()
{
    NoEscritorio();
    QList<int> notas;
    for (const TCompra& c : m_compras)
        if (c.nota)
            notas << c.nota;
    if (notas.size() < 2) {
        falha(QStringLiteral("devolução parcial: sem segunda entrada"));
        return;
    }
    const int entrada = notas[1];
    const int fornecedor = valor(QStringLiteral("select nfparcod from nf where nfcod = :0"), entrada).toInt();
    const int produto = valor(QStringLiteral("select nfiprocod from nfi where nfinfcod = :0 order by nfiseq limit 1"),
                              entrada)
                            .toInt();
    // The partial return's operation, numbered as the return by load.
    cadastrarOperacaoDevolucao(m_operacaoDevolucaoParcial, QStringLiteral("DEVOLUCAO PARCIAL"));
    const QString antes = valor(QStringLiteral("select trim_scale(estqtde) from est where estempparcod = 1 and estprocod "
                                               "= :0"), produto);
    TOperadorDia operador;
    operador.janelas.insert(QStringLiteral("FormLNF"), TomarNota<TFormLNF>(entrada, &TFormLNF::TomarNota));
    QPointer<TFormNFDev> f = Abrir<TFormNFDev>("formnfdev");
    try {
        Clicar(f, "tbNovo");
        for (const auto& [edit, codigo] : {std::pair{f->DBEdit2, fornecedor},
                                           std::pair{f->DBEdit1, m_operacaoDevolucaoParcial}}) {
            test::Redigitar(edit, QString::number(codigo));
            f->Mnfobs->setFocus(); // leaving validates it
        }
        Clicar(f, "bbLnf");
        test::Redigitar(f->DBEdit24, QString::number(m_motivoDevolucao));
        f->Mnfobs->setFocus();
        if (!f->QueryNFI.Locate(QStringLiteral("nfiprocod"), produto))
            throw std::runtime_error(QStringLiteral("a entrada %1 não listou o produto %2 (%3)")
                                         .arg(entrada)
                                         .arg(produto)
                                         .arg(operador.mensagens.join(QStringLiteral(" / ")))
                                         .toStdString());
        const int linha = f->QueryNFI.RecNo() - 1;
        f->QueryNFI.First();
        DigitarCelula(f, "DBGridNFEntr", linha, "qtde_devol", QStringLiteral("1"));
        operador.mensagens.clear();
        Clicar(f, "tbGravar");
        m_devolucaoParcial = f->QueryNF.IsEditing() ? 0 : f->QueryNF[u"nfcod"].AsInteger();
        if (m_devolucaoParcial <= 0)
            throw std::runtime_error(operador.mensagens.join(QStringLiteral(" / ")).toStdString());
    } catch (const std::exception& e) {
        falha(QStringLiteral("devolução parcial: ") + QString::fromUtf8(e.what()));
        if (f && f->QueryNF.IsEditing())
            f->QueryNF.Cancel();
    }
    delete f.data();
    if (m_devolucaoParcial <= 0)
        return;
    const double caixa = valor(QStringLiteral("select coalesce(nullif(nfiuvemult, 0), 1) from nfi where nfinfcod = :0 and "
                                              "nfiprocod = :1"),
                               QVariantList{entrada, produto})
                             .toDouble();
    conferir(QStringLiteral("devolução parcial (série/origem/itens/parcelas/estoque/movimento)"),
             valor(QStringLiteral(
                       "select concat_ws('/', nfserie, nfdevolnfcod, (select string_agg(nfiprocod || 'x' || "
                       "trim_scale(nfiqtde * coalesce(nullif(nfiuvemult, 0), 1)), ',') from nfi where nfinfcod = nfcod), "
                       "(select count(*) from cpr where cprnfcod = nfcod), (select trim_scale(estqtde) from est where "
                       "estempparcod = 1 and estprocod = :1), (select string_agg(estmvnatcod || trim_scale(estmvqtde * "
                       "estmvuvemult), ',') from estmv where estmvopnfcod = nfopnfcod)) from nf where nfcod = :0"),
                   QVariantList{produto, m_devolucaoParcial}),
             QStringLiteral("8/%1/%2x%3/0/%4/S%3")
                 .arg(entrada)
                 .arg(produto)
                 .arg(caixa)
                 .arg(antes.toDouble() - caixa));
}

} // namespace tavoren::cenario

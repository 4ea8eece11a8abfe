/*
 * Drives the telesales desk through its own controls, then reads the database back with SQL to
 * check what each save stored. Both functions share the operator object: its messages become the
 * failure text, and its prepared choices and window handlers answer what the screens ask. A price
 * column, a payment plan and a book price must be in place before the order is typed, because the
 * desk derives the unit price from them. The order function also expects its client to have
 * exactly one open visit, which is what the second call in the client function leaves behind.
 */
#include "CaminhoApoio.h"

#include "tests/scenario/dia/DadosDia.h"
#include "tests/scenario/dia/TelasDia.h"

#include "crm/UnFrmAddVisita.h"
#include "crm/commissions/UnFormCRCE.h"
#include "framework/data/EventosTexto.h"
#include "sales/registers/UnFormCLP.h"
#include "serviceorders/desk/UnFrmApoio.h"

#include <QComboBox>
#include <QLineEdit>
#include "framework/data/DataSet.h"
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tavoren::test {

using cenario::Anotar;
using cenario::Clicar;
using cenario::Componente;
using cenario::Digitar;

// The ASSERT_ checks return from this function only, so the caller carries on unless it tests for
// a fatal failure itself.
void AtenderNovoClienteNaMesa(const std::function<TFrmApoio*()>& AbrirMesa, cenario::TOperadorDia& Operador,
                              const std::function<QString(const QString&)>& Valor)
{
    // Fills the visit page (index 2), used by both calls below. On a combo box that is not
    // editable, setCurrentText changes nothing when no item matches, so the status must be spelled
    // exactly as in the list. The texts are read as Latin-1, so keep them to plain ASCII.
    const auto atendimento = [](TFrmApoio* f, const char* status, const char* texto) {
        f->PageControlPrincipal->setCurrentIndex(2);
        Componente<QComboBox>(f, "ComboAtend")->setCurrentText(QStringLiteral("Ativo"));
        Componente<QComboBox>(f, "ComboStatus")->setCurrentText(QString::fromLatin1(status));
        Anotar(f, "MemoObsVisita", QString::fromLatin1(texto));
    };
    TFrmApoio* f = AbrirMesa();
    // A new client typed on the client pages: a prospect of area 1, its code from seq_par with check digits.
    Clicar(f, "tbNovo");
    ASSERT_TRUE(f->QueryPV.IsEditing()) << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    Clicar(f, "tbclinovo");
    // Two datasets are open at once: tbNovo put the order in edit, and tbclinovo must put the
    // client record in insert before anything is typed into its fields.
    ASSERT_EQ(f->QueryPar.State(), TDataSetState::dsInsert) << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    Digitar(f, "DBEditParCNPJCPF", QStringLiteral("44775566000160"));
    Digitar(f, "DBEditParDes", QStringLiteral("MERCEARIA DA MESA"));
    Digitar(f, "DBEditParFan", QStringLiteral("MERCEARIA"));
    Digitar(f, "DBEditParFone", QStringLiteral("1133445566"));
    Digitar(f, "DBEditParMun", QString::number(cenario::SaoPaulo));
    atendimento(f, "Realizada", "PRIMEIRO CONTATO");
    // Emptied so that a failure after the save shows only the messages the save produced.
    Operador.mensagens.clear();
    Clicar(f, "tbGravar");
    // The screen assigns the code, so it is looked up by name. Text that is not a number converts
    // to 0, which the next check rejects.
    const int cliente = Valor(QStringLiteral("select parcod from par where pardes = 'MERCEARIA DA MESA'")).toInt();
    ASSERT_GT(cliente, 0) << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    // The last two digits are the check digits: dividing by 100 cuts a code such as 123xx to 123,
    // and recomputing the digits must give the whole code back.
    EXPECT_EQ(AcrescentarDigitosModulo11(cliente / 100), cliente);
    // Valor returns the columns of a row as one comma-separated text, with a true boolean as "t";
    // here the "t" says cliparcodm holds the client's own code.
    EXPECT_EQ(Valor(QStringLiteral("select clista, cli_av_codigo, cliparcodm = cliparcod, parsit, parcnpjcpf from cli "
                                   "join par on parcod = cliparcod where cliparcod = %1")
                        .arg(cliente)),
              QStringLiteral("M,1,t,A,44775566000160"));
    // max() only lets the note stand beside the count; with a count of 1 it is that visit's own
    // note.
    EXPECT_EQ(Valor(QStringLiteral("select count(*), max(visitas_obs) from visitas where visitas_cliparcod = %1 and "
                                   "visitas_data_realizacao is not null")
                        .arg(cliente)),
              QStringLiteral("1,PRIMEIRO CONTATO"));

    // Called again: the client found, the call rescheduled, the next visit's kind and day chosen in the dialog.
    Clicar(f, "tbNovo");
    // The choice is prepared before the click, because the search needs its answer while the click
    // is still running.
    cenario::EscolherRegistro(Operador, QStringLiteral("parcod"), cliente);
    Clicar(f, "tbclibuscar");
    ASSERT_EQ(f->QueryPar[u"parcod"].AsInteger(), cliente) << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    atendimento(f, "Reagendar", "RETORNAR COM A TABELA");
    // Registered before the save, which is when the dialog appears. The cast is unchecked and
    // relies on the window name matching the type. Index 1 is the kind stored as "R" in the check
    // below.
    Operador.janelas.insert(QStringLiteral("FrmAddVisita"), [](QWidget& w) {
        auto& d = static_cast<TFrmAddVisita&>(w);
        d.ComboTipo->setCurrentIndex(1);
        d.BtnOKClick();
        return d.ModalResult();
    });
    Clicar(f, "tbGravar");
    // Removed so that a later dialog of the same name is not answered with this choice.
    Operador.janelas.remove(QStringLiteral("FrmAddVisita"));
    // The first visit is already realised, so the null realisation date leaves only the newly
    // scheduled one.
    EXPECT_EQ(Valor(QStringLiteral("select visitas_tipo, visitas_obs, visitas_data_agendamento > now() from visitas "
                                   "where visitas_cliparcod = %1 and visitas_data_realizacao is null")
                        .arg(cliente)),
              QStringLiteral("R,RETORNAR COM A TABELA,t"))
        << Operador.mensagens.join(QStringLiteral(" / ")).toStdString();
    f->close();
}

// ASSERT_ macros need a void function, so a step that later ones depend on records its failure
// with ADD_FAILURE and returns 0 by hand.
int PedidoNaMesa(const std::function<QWidget*(const char*)>& Rotina, cenario::TOperadorDia& Operador,
                 const std::function<QString(const QString&)>& Valor, const std::function<void(const QString&)>& Executar,
                 const TPrecoMesa& m)
{
    const auto mensagens = [&] { return Operador.mensagens.join(QStringLiteral(" / ")).toStdString(); };
    // Highest plan code plus one: 7 gives 8, and an empty table gives 1. The same number is
    // inserted, typed at the desk and checked on the order.
    const int plano = Valor(QStringLiteral("select coalesce(max(ppcod), 0) + 1 from pp")).toInt();
    // The desk's price column on its register: a new column gets its price column in every channel table.
    auto* c = static_cast<TFormCLP*>(Rotina("formclp"));
    Clicar(c, "tbNovo");
    Digitar(c, "DBEdit1", QStringLiteral("TELEVENDAS"));
    Digitar(c, "DBEdit2", QStringLiteral("0"));
    Operador.mensagens.clear();
    Clicar(c, "tbGravar");
    EXPECT_FALSE(c->QueryCLP().IsEditing()) << mensagens();
    // Read before the form closes. This code becomes part of a column name: 5 means tp_cl_5 in
    // tp_tl, which the SQL set-up fills with the price.
    const int coluna = c->QueryCLP()[u"clpcod"].AsInteger();
    c->close();
    if (coluna <= 0) {
        ADD_FAILURE() << "coluna de preço: " << mensagens();
        return 0;
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from information_schema.columns where table_name = 'tp_tl' and "
                                   "column_name = 'tp_cl_%1'")
                        .arg(coluna)),
              QStringLiteral("1"));
    // The representative's commission on the product's category, on "Manutenção de Comissões" unless a rate is
    // already there.
    const int categoria = Valor(QStringLiteral("select rcacrcod from rca where rcaparcod = %1").arg(m.vendedor)).toInt();
    const int categoriaProduto =
        Valor(QStringLiteral("select estcecod from est where estprocod = %1 and estempparcod = 1").arg(m.produto)).toInt();
    // A lookup that finds nothing converts to 0, and then no commission is typed.
    if (categoria > 0 && categoriaProduto > 0
        && Valor(QStringLiteral("select count(*) from crce where crceempparcod = 1 and crcecrcod = %1 and crcececod = %2")
                     .arg(categoria)
                     .arg(categoriaProduto))
               == QStringLiteral("0")) {
        auto* r = static_cast<TFormCRCE*>(Rotina("formcrce"));
        // An exception becomes a test failure here, so the form is still closed and the order
        // still attempted.
        try {
            cenario::DigitarComissoes(*r, Operador, categoria, {categoriaProduto}, 2.5);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        r->close();
    }
    // What no register screen writes yet (docs/scenario.md, "SQL steps until their screens land"): the packaging's
    // sub-segment, the desk's payment plan on the column, the column in the client's book, the book's telesales
    // price and the stock row's tax groups.
    Executar(QStringLiteral(
        "insert into sseg (ssegcod, ssegdes) values (1, 'UNIDADE') on conflict do nothing;"
        "update uve set uvessegcod = 1 where uveprocod = %1 and uvessegcod is null;"
        "insert into pp (ppcod, ppdes, ppclpcod, pp_pz_medio, ppcom) values (%2, 'A VISTA TELEVENDAS', %3, 0, 'S');"
        "insert into lpclp (lpclplpcod, lpclpclpcod) values (%4, %3);"
        "insert into tabelas_preco (tp_lp_codigo, tp_pro_codigo, tp_preco_venda_telem, tp_desconto_produto, tp_disp) "
        "  values (%4, %1, 25.90, 0, 'S');"
        "insert into tp_tl (tp_cl_lpcod, tp_cl_procod, tp_cl_ssegcod, tp_cl_%3) values (%4, %1, 1, 25.90);"
        "update est set estgtcode = coalesce(estgtcode, 30), estgtcodi = coalesce(estgtcodi, 30) where "
        "  estprocod = %1 and estempparcod = 1")
                 .arg(m.produto)
                 .arg(plano)
                 .arg(coluna)
                 .arg(m.livro));

    // The client called at the desk: the seller, the plan and the client's collection type typed on the order page,
    // one item on the item row, the order "AA - Aceito Aprovado", the visit realised.
    auto* f = static_cast<TFrmApoio*>(Rotina("frmapoio"));
    Clicar(f, "tbNovo");
    cenario::EscolherRegistro(Operador, QStringLiteral("parcod"), m.cliente);
    Clicar(f, "tbclibuscar");
    if (f->QueryPar[u"parcod"].AsInteger() != m.cliente) {
        ADD_FAILURE() << "cliente na mesa: " << mensagens();
        return 0;
    }
    f->PageControlPrincipal->setCurrentIndex(1);
    Digitar(f, "DBEditVendedor", QString::number(m.vendedor));
    // The exit handler is called directly here; for the fields below, moving the focus on is what
    // leaves them.
    f->DBEditVendedorExit();
    Digitar(f, "DBEditPlano", QString::number(plano));
    Componente(f, "DBEditTipoCobranca")->setFocus();
    Digitar(f, "DBEditTipoCobranca", QString::number(m.cobranca));
    Componente(f, "DBEditOperacao")->setFocus();
    Digitar(f, "DBEditOperacao", QString::number(m.operacao));
    // Nothing is typed in this field; taking the focus only leaves the operation field before the
    // checks.
    Componente(f, "DBEditPedCli")->setFocus();
    EXPECT_EQ(Componente<QLineEdit>(f, "EditPlanoDes")->text(), QStringLiteral("A VISTA TELEVENDAS")) << mensagens();
    // The plan was inserted with this column in ppclpcod, so choosing the plan must select the
    // column.
    EXPECT_EQ(f->ColunaPrecoPlano, coluna);
    f->CBSituacao->setCurrentIndex(f->LocalizarSituacao(QStringLiteral("AA")));
    // Each click changes the button's caption, and the loop ends only at the exact text "Pro.", so
    // that the number typed next is taken as a product code.
    while (f->bbPro->text() != QLatin1String("Pro."))
        f->bbsetaClick();
    f->Editcodpro->setText(QString::number(m.produto));
    // setText does not move the focus, so the exit handler is called by hand to bring up the
    // price. The set-up wrote 25.90 both as the book's telesales price and in the new column.
    f->EditcodproExit();
    EXPECT_EQ(f->EditVunvend->text(), QStringLiteral("25,90")) << mensagens();
    f->EditQtde->setText(QStringLiteral("2"));
    Operador.mensagens.clear();
    f->ConfirmarItemTeclado();
    if (f->QueryPVI.RecordCount() != 1) {
        ADD_FAILURE() << "item na mesa: " << mensagens();
        f->close();
        return 0;
    }
    // The visit is filled in before saving, since the stored visit must carry the order's code.
    f->PageControlPrincipal->setCurrentIndex(2);
    Componente<QComboBox>(f, "ComboAtend")->setCurrentText(QStringLiteral("Ativo"));
    Componente<QComboBox>(f, "ComboStatus")->setCurrentText(QStringLiteral("Realizada"));
    Anotar(f, "MemoObsVisita", QStringLiteral("PEDIDO PELA MESA"));
    Operador.mensagens.clear();
    Clicar(f, "tbGravar");
    // Taken from the form's dataset before the form is closed.
    const int pedido = f->QueryPV[u"pvcod"].AsInteger();
    f->close();
    if (pedido <= 0) {
        ADD_FAILURE() << "pedido da mesa: " << mensagens();
        return 0;
    }
    // The placeholders follow the arg calls, not their place in the text: client 123, plan 8 and
    // operation 10 give "AA,10,123,8,51.8000,1". The total is 2 x 25.90, and the last 1 is the
    // realised visit tied to this order.
    EXPECT_EQ(Valor(QStringLiteral("select pvsta, pvopnfcod, pvcliparcod, pvppcod, pvvt, (select count(*) from visitas where "
                                   "visitas_cod_pedido = pvcod and visitas_data_realizacao is not null) from pv where "
                                   "pvcod = %1")
                        .arg(pedido)),
              QStringLiteral("AA,%3,%1,%2,51.8000,1").arg(m.cliente).arg(plano).arg(m.operacao));
    // The next visit scheduled at the earlier call is still the client's one open visit.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from visitas where visitas_cliparcod = %1 and "
                                   "visitas_data_realizacao is null")
                        .arg(m.cliente)),
              QStringLiteral("1"));
    // The checks above do not stop the function, so a saved order's code is returned even when one
    // of them fails.
    return pedido;
}

} // namespace tavoren::test

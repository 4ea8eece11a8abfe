/*
 * Lists approved orders, lets the user mark them and turns the marked ones into invoices inside a
 * single transaction. bbImprimirClick builds the query and starts the marks afresh; double click,
 * space key and title click write the mark into the check field and keep m_quantidade and m_valor
 * in step with it. faturar rereads the marks from the rows, runs its checks and questions, then
 * locks, invoices and commits. Failures travel as exceptions to bbFaturarClick, which chooses the
 * page to show. The constructor has to build the components first, because the other methods use
 * the control pointers unchecked.
 */
#include "UnFormFatPed.h"

#include "UnDadosFaturamento.h"
#include "UnFaturamentoBanco.h"
#include "framework/data/EventosConsulta.h"
#include "framework/data/EventosFiscais.h"
#include "framework/data/FormatoNumero.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/dispatch/UnTelas.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/DBGrid.h"
#include "framework/widgets/EventosControle.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"
#include "framework/widgets/UnExcecaoEdit.h"
#include "framework/widgets/UnGridCustomizado.h"
#include "sales/admin/UnServicoCarregamento.h"
#include "sales/datamodule/UnDMVen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <stdexcept>

namespace tavoren {

namespace {

// The list's statement; the filters and the period are bound values.
const char* const SQLPedidos =
    "select pvcod, cli.parcod, cli.pardes, cast(pvcadhorario as date) as pvcadhorario, "
    "cast(pvdtprog as date) as pvdtprog, pvvltotal, tccod, tcdes, plpgcod, plpgdes, ven.parcod as parcod_1, "
    "ven.pardes as pardes_1, pvcarcod, pvvltotalate "
    "from pv "
    "join par cli on pvcliparcod = cli.parcod and pvempparcod = :0 "
    "left join par ven on pvrcaparcod = ven.parcod "
    "join tc on tccod = pvtccod "
    "join opnf on pvopnfcod = opnfcod "
    "left join plpg on plpgcod = pvplpgcod "
    "where pvsta in ('AA','MP') and pvsit = 'APROVADO' and pvbloq = 'N' and (pvcarcod = 0 or pvcarcod is null) "
    "and pvvltotalate > 0 ";

// A control that does not exist counts as code 0, and the callers treat 0 or less as "nothing
// chosen".
int numeroEdit(const QLineEdit* e)
{
    return e ? CodigoDigitado(e->text()) : 0;
}

// Copied out of the rows before any check runs, so the later steps of faturar no longer depend on
// the grid's current record.
struct TPedidoMarcado {
    int Codigo;
    int Cliente;
    QString NomeCliente;
};

} // namespace

TFormFatPed::TFormFatPed(QWidget* parent)
    : TFormBase(parent),
      DsPv(&QPv, false)
{
    QPv.Name = QStringLiteral("QPv");
    // The statement does not select this column: the mark lives only in the open data set and is
    // lost when the query is closed.
    QPv.SetFieldDefs({TFieldDef("check").InternalCalc(TFieldType::ftString, 1)});
    QPv.DeclararDinheiro({"pvvltotal", "pvvltotalate"});
    // Runs at each opening, so formats and labels also hold after bbImprimirClick closes the query
    // and opens it with another statement.
    QPv.AfterOpen = [](TDataSet& d) {
        d[u"pvcadhorario"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        d[u"pvdtprog"].SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        for (const auto& [campo, rotulo] :
             {std::pair{u"pvcod", "Pedido"}, {u"parcod", "Cód.Cliente"}, {u"pardes", "Cliente"},
              {u"pvvltotal", "Valor"}, {u"pvvltotalate", "Vl.Total.Ate"}, {u"pvcadhorario", "Dt. Lanc"},
              {u"pvdtprog", "Dt. Prog"}, {u"tccod", "Cód.Cob"}, {u"tcdes", "Cobrança"}, {u"plpgcod", "Cód.Plpg"},
              {u"plpgdes", "Plano de Pagamento"}, {u"parcod_1", "Cód.RCA"}, {u"pardes_1", "R.C.A."}})
            d[campo].SetDisplayLabel(QString::fromUtf8(rotulo));
    };
    QPv.BeforeInsert = [](TDataSet&) { throw EAbort(); };
    // Creates the controls and fills the member pointers named in the declaration, so nothing that
    // touches DBGrid1, PageControl1 or bbFaturar may move above it. The key "pv" is the source
    // name the grid is declared with.
    Componentes.Construir(AreaCliente(), DeclaracaoFormFatPed(), {{"pv", &DsPv}});
    setWindowTitle(QStringLiteral("Faturar Pedido"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->OnDblClick = [this](TDBGrid&) { DBGrid1DblClick(); };
    DBGrid1->OnTitleClick = [this](TDBGrid&, TColumn& c) { DBGrid1TitleClick(c); };
    // Space does the same as a double click. The key is cleared first so that it is not also
    // handled as typed text.
    TEventosControle::De(DBGrid1)->OnKeyPress = [this](QWidget*, QChar& k) {
        if (k == u' ') {
            k = QChar();
            DBGrid1DblClick();
        }
    };
    // Only the title search of the shared grid: marking and totals are this screen's.
    m_grade = std::make_unique<TGridCustomizado>(DBGrid1);
    m_grade->TituloBusca = QStringLiteral("Busca de Documentos");
    m_grade->MensagemNaoEncontrado = QStringLiteral("Documento não encontrado.");
    // Listens to the description, not the code, so the driver is looked up once a vehicle has been
    // resolved. An emptied description is ignored and leaves the driver as it stands.
    if (auto* descricao = Componentes.Controle<QLineEdit>(QStringLiteral("EditVDes")))
        connect(descricao, &QLineEdit::textChanged, this, [this](const QString& texto) {
            if (!texto.isEmpty())
                VeiculoEscolhido();
        });

    // The values are read by position, so the column order of this statement must match the
    // indexes below. An index that is missing reads as empty text or 0: no blind-check filter, no
    // load per order, first freight type, freight choice disabled.
    const QVariantList conf =
        AbrirConsultaValor(QStringLiteral("select conf_usa_conf_cega, confcarregpvsta, conf_tipo_frete_padrao, "
                                          "conf_perm_alt_tipo_frete from conf where confempparcod = :0"),
                           Sessao().Empresa)
            .toList();
    m_confCega = conf.value(0).toString().trimmed() == QLatin1String("S");
    m_carregamento = conf.value(1).toString().trimmed();
    if (auto* frete = Componentes.Controle<QWidget>(QStringLiteral("RGTipoDeFrete"))) {
        frete->setProperty("ItemIndex", conf.value(2).toInt() == 1 ? 1 : 0);
        frete->setEnabled(conf.value(3).toString().trimmed() == QLatin1String("S"));
    }
    PageControl1->setCurrentIndex(0);
    // Stays disabled until bbImprimirClick has found at least one order.
    bbFaturar->setEnabled(false);
    StatusBar1->DefinirLarguraPainel(1, 140);
    StatusBar1->DefinirLarguraPainel(2, 200);
}

// Defined here and not in the header because unique_ptr needs the complete TGridCustomizado to
// destroy it, and the header only declares that class.
TFormFatPed::~TFormFatPed() = default;

void TFormFatPed::FormShow()
{
    TFormBase::FormShow();
    PrepararTela(this, nullptr);
    const QDateTime agora = ObterDataHoraServidor();
    // Dates and time start from the server's clock, the same one faturar later validates against,
    // so a workstation with a wrong clock does not propose a wrong date. The list's period starts
    // as today to today.
    for (QDateEdit* d : {DEmi, DSaida, PVDti, PVDtf})
        d->setDate(agora.date());
    HSaida->setTime(agora.time());
    if (DMVen() && !DMVen()->QueryCar.Active())
        DMVen()->QueryCar.Open(QVariantList{0, 0});
    mostrarTotais();
}

void TFormFatPed::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    TratarTeclasFormulario(nullptr, Key, Shift, this, nullptr);
}

void TFormFatPed::FormClose(TCloseAction& Action)
{
    TQuery* carga = DMVen() ? &DMVen()->QueryCar : nullptr;
    // The question comes only when the load query has a row and both carrier and vehicle are
    // filled. Cancel returns before the query and the base class are touched, so the screen stays
    // usable.
    if (carga && carga->Active() && !carga->IsEmpty() && !EditT->text().isEmpty() && !EditV->text().isEmpty()) {
        const int resposta = MostrarMensagem(QStringLiteral("Deseja faturar antes de sair?"), tmConfirmaGravacao);
        if (resposta == mrCancel) {
            Action = TCloseAction::caNone;
            return;
        }
        if (resposta == mrYes)
            bbFaturarClick();
    }
    if (carga)
        carga->Close();
    TFormBase::FormClose(Action);
}

void TFormFatPed::tbSairClick()
{
    close();
}

void TFormFatPed::ToolButton4Click()
{
    try {
        AbrirTela(QStringLiteral("TFormManVol"));
    } catch (const std::exception& e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormFatPed::mostrarTotais()
{
    StatusBar1->DefinirTextoPainel(1, QStringLiteral("Qtde Total: ") + FormatFloat(QStringLiteral("#0"), m_quantidade));
    StatusBar1->DefinirTextoPainel(2, QStringLiteral("Valor Total: ") + FormatFloat(QStringLiteral("#,#0.00"), m_valor));
}

void TFormFatPed::registrar(const QString& linha)
{
    MemoLog->appendPlainText(linha);
}

// ---- the list --------------------------------------------------------------------------------------------------

void TFormFatPed::bbImprimirClick()
{
    QString sql = QString::fromLatin1(SQLPedidos);
    QVariantList valores{Sessao().Empresa};
    // Binds a value and returns the marker for its own position, so text and values cannot drift
    // apart whatever the order of calls. The company is :0; with only a client filter of 15, the
    // list becomes {company, 15} and the text gets ":1".
    const auto parametro = [&](const QVariant& v) {
        valores << v;
        return QStringLiteral(":") + QString::number(valores.size() - 1);
    };
    // With blind checking on, an order passes if its operation has opnfsta 'C' or if it was
    // released with 'S'. A null release flag makes the case null, which is not true, so that order
    // is left out.
    if (m_confCega)
        sql += QStringLiteral(" and (case when opnfsta = 'C' then true else pv_conf_cega_liberado = 'S' end) = true ");
    // Only filled fields add a condition. Each piece has to end in a space, since the next one
    // starts directly with "and".
    for (const auto& [edit, condicao] :
         {std::pair{EditCliCod, "and pvcliparcod = "}, {EditppCod, "and pvplpgcod = "}, {EditRcaCod, "and pvrcaparcod = "},
          {EditTcCod, "and pvtccod = "}, {EditOpnfCod, "and pvopnfcod = "}})
        if (!edit->text().trimmed().isEmpty())
            sql += QString::fromLatin1(condicao) + parametro(numeroEdit(edit)) + QLatin1Char(' ');
    const auto* qualquer = Componentes.Controle<QCheckBox>(QStringLiteral("CBQDataAb"));
    // The period applies unless "Qualquer Data" is ticked. The column comes from two fixed names,
    // never from typed text, and the cast to date makes the last day count in full: an order
    // entered at 17:30 on the end date is listed.
    if (!qualquer || !qualquer->isChecked()) {
        const auto* combo = Componentes.Controle<QComboBox>(QStringLiteral("ComboPVData"));
        const QString coluna = combo && combo->currentIndex() == 1 ? QStringLiteral("pvdtprog") : QStringLiteral("pvcadhorario");
        sql += QStringLiteral("and (cast(") + coluna + QStringLiteral(" as date) between ") + parametro(PVDti->date())
               + QStringLiteral(" and ") + parametro(PVDtf->date()) + QStringLiteral(") ");
    }
    sql += QStringLiteral("order by pvcod");
    QPv.Close();
    QPv.SetSQL(sql);
    QPv.Open(valores);
    // The reopened rows carry no marks, so the totals and the title's mark have to go back to the
    // start with them.
    m_quantidade = 0;
    m_valor = 0;
    if (TColumn* c = DBGrid1->ColumnByFieldName(QStringLiteral("check")))
        c->SetTitleCaption(QStringLiteral(" "));
    mostrarTotais();
    bbFaturar->setEnabled(!QPv.IsEmpty());
}

// Flips the mark of the current row and adjusts the totals by that row alone. With orders of 100
// and 50 marked, a double click on the second leaves quantity 1 and value 100.
void TFormFatPed::DBGrid1DblClick()
{
    if (!QPv.Active() || QPv.IsEmpty())
        return;
    const bool marcado = QPv[u"check"].AsString() == QLatin1String("X");
    QPv[u"check"].SetAsString(marcado ? QString() : QStringLiteral("X"));
    m_quantidade += marcado ? -1 : 1;
    m_valor += (marcado ? -1 : 1) * QPv[u"pvvltotal"].AsFloat();
    mostrarTotais();
}

void TFormFatPed::DBGrid1TitleClick(TColumn& Coluna)
{
    if (!QPv.Active())
        return;
    if (Coluna.FieldName != QLatin1String("check")) {
        if (TField* f = QPv.FindField(Coluna.FieldName))
            m_grade->BuscarRegistroColuna(f);
        return;
    }
    // The title's caption is the state of "mark all": blank means the next click marks every row,
    // "X" means it clears them. Marks made by hand do not change it, so with some rows already
    // marked the first click still marks all.
    const QString nova = Coluna.TitleCaption() == QLatin1String("X") ? QString() : QStringLiteral("X");
    // Recounted from zero, because rows already marked by hand would otherwise be added twice.
    m_quantidade = 0;
    m_valor = 0;
    QPv.VisitarRegistros([&](bool) {
        QPv[u"check"].SetAsString(nova);
        if (!nova.isEmpty()) {
            ++m_quantidade;
            m_valor += QPv[u"pvvltotal"].AsFloat();
        }
    });
    Coluna.SetTitleCaption(nova.isEmpty() ? QStringLiteral(" ") : nova);
    mostrarTotais();
}

void TFormFatPed::VeiculoEscolhido()
{
    const int veiculo = numeroEdit(EditV);
    if (veiculo <= 0)
        return;
    // A vehicle without a driver gives 0 or less here and empties both fields, so the previous
    // vehicle's driver is not carried into the invoice.
    const int motorista = MotoristaVeiculo(veiculo);
    EditM->setText(motorista > 0 ? QString::number(motorista) : QString());
    if (auto* descricao = Componentes.Controle<QLineEdit>(QStringLiteral("EditMDes")))
        descricao->setText(motorista > 0 ? Lookups::MotoristaAtivo.Descricao(motorista) : QString());
}

// ---- invoicing ---------------------------------------------------------------------------------------------------

void TFormFatPed::bbFaturarClick()
{
    // An error tied to a field returns to the first page, where the fields are, before it shows
    // itself. Other errors go to the log page as well as to a message.
    try {
        faturar();
    } catch (const TExcecaoEdit& e) {
        PageControl1->setCurrentIndex(0);
        e.Mostrar();
    } catch (const std::exception& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        PageControl1->setCurrentIndex(1);
        registrar(mensagem);
        MostrarMensagem(mensagem, tmAdvertencia);
    }
}

void TFormFatPed::faturar()
{
    QList<TPedidoMarcado> pedidos;
    if (QPv.Active())
        QPv.VisitarRegistros([&](bool) {
            if (QPv[u"check"].AsString() == QLatin1String("X"))
                pedidos << TPedidoMarcado{QPv[u"pvcod"].AsInteger(), QPv[u"parcod"].AsInteger(),
                                          QPv[u"pardes"].AsString()};
        });
    if (pedidos.isEmpty())
        throw std::runtime_error("Selecione pelo menos um pedido para ser faturado.");
    QStringList codigos;
    for (const TPedidoMarcado& p : pedidos)
        codigos << QString::number(p.Codigo);
    // Holds integers read from the rows, not typed text. Orders 12 and 15 give " pvcod in (12,15)
    // "; the "and" before it is supplied by each use.
    const QString lista = QStringLiteral(" pvcod in (") + codigos.join(QLatin1Char(',')) + QStringLiteral(") ");

    const int boletosSemBanco =
        AbrirConsultaValor(QStringLiteral("select count(pvcod) from pv join tc on tccod = pvtccod where tctdoc = 'BO' "
                                          "and (tcban = 0 or tcban is null) and pvempparcod = :0 and")
                               + lista,
                           Sessao().Empresa)
            .toInt();
    // The boleto field is required only if a marked order uses a 'BO' charge type whose bank is 0
    // or null; otherwise it may stay empty and is passed on as 0.
    if (boletosSemBanco > 0 && numeroEdit(EditBol) <= 0)
        throw TExcecaoEdit(MensagemBoletoSemBanco(),
                           EditBol);

    ValidarDatasFaturamento(DEmi->date(), DSaida->date(), ObterDataHoraServidor().date());

    // Must be empty before the product check, which uses the memo's whole text as its error
    // message.
    MemoLog->clear();
    {
        QList<int> marcados;
        for (const TPedidoMarcado& p : pedidos)
            marcados << p.Codigo;
        if (const QString recusa = RecusaEmitenteFaturamento(Sessao().Empresa, marcados); !recusa.isEmpty())
            throw std::runtime_error(recusa.toStdString());
    }
    QStringList erros;
    if (ValidarNCMProdutosPedido(QStringLiteral("and") + lista, {}, &erros) == QLatin1String("erro")) {
        for (const QString& l : erros)
            registrar(l);
        PageControl1->setCurrentIndex(1);
        throw std::runtime_error(MemoLog->toPlainText().toStdString());
    }

    // Overdue titles are asked about before the transaction: nothing waits on the user while it holds the numbers.
    QList<int> perguntados;
    for (const TPedidoMarcado& p : pedidos) {
        // One question per client: with three orders of client 7, only the first gets here. The
        // client is noted before the query, so one without overdue titles is not queried again
        // either.
        if (perguntados.contains(p.Cliente))
            continue;
        perguntados << p.Cliente;
        if (TitulosEmAtraso(Sessao().Empresa, p.Cliente) > 0
            && MostrarMensagem(QStringLiteral("O cliente: ") + p.NomeCliente
                                   + QStringLiteral(" cliente possui títulos em atraso, deseja continuar?"),
                               tmConfirmacao)
                   != mrYes)
            throw EAbort();
    }

    TDadosFaturamento dados;
    dados.Emissao = DEmi->date();
    dados.Saida = DSaida->date();
    dados.HoraSaida = HSaida->time();
    dados.CobrancaBoleto = numeroEdit(EditBol);
    dados.Transportadora = numeroEdit(EditT);
    dados.Veiculo = numeroEdit(EditV);
    dados.Motorista = numeroEdit(EditM);
    const bool criarCarga = m_carregamento == QLatin1String("A") || m_carregamento == QLatin1String("M");
    const int empresa = Sessao().Empresa;

    // Whatever happens from here, the issuer is started once the run ends.
    const auto iniciarEmissor = [this] {
        if (const QString erro = IniciarEmissorNFe(); !erro.isEmpty())
            registrar(erro);
    };
    TControleTransacao::Iniciar(this);
    MemoLog->clear();
    int faturados = 0;
    try {
        // The numberings first (invoices, and loads when each order gets one), then the orders and their clients:
        // the order every invoicing and every save takes its locks in.
        TDatabase& banco = TControleTransacao::ObterDatabase();
        TravarNumeracaoNotas(banco);
        if (criarCarga)
            BloquearNumeracaoCarga(empresa, banco);
        QList<int> codigos;
        for (const TPedidoMarcado& p : pedidos)
            codigos << p.Codigo;
        TravarPedidosFaturamento(empresa, codigos, banco);
        for (const TPedidoMarcado& p : pedidos) {
            // Checked after the orders are locked. A refusal skips just this order: with three
            // marked and one refused, the other two are still invoiced and committed.
            const QStringList recusas = RecusasFaturamento(empresa, p.Codigo);
            if (!recusas.isEmpty()) {
                for (const QString& r : recusas)
                    registrar(r);
                continue;
            }
            // The load is made only once the order has passed, so a refused order leaves no empty
            // load behind. 0 means no load was made.
            int carga = 0;
            if (criarCarga) {
                carga = CriarCargaPedido(empresa, p.Codigo, p.NomeCliente);
                registrar(QStringLiteral("Carregamento: ") + QString::number(carga)
                          + QStringLiteral(" gerado com sucesso."));
            }
            registrar(FaturarPedidoBanco(empresa, p.Codigo, dados).LinhaLog());
            ++faturados;
            // A companion order joins the load just made and is invoiced with the same data in the
            // same transaction. It is not added to faturados, which counts marked orders.
            if (const int companheiro = PedidoIndice(empresa, p.Codigo); companheiro > 0) {
                if (criarCarga)
                    LigarPedidoCarga(carga, companheiro, empresa);
                registrar(FaturarPedidoBanco(empresa, companheiro, dados).LinhaLog());
            }
        }
        TControleTransacao::Confirmar(this);
    } catch (...) {
        TControleTransacao::Cancelar(this);
        iniciarEmissor();
        throw;
    }
    iniciarEmissor();
    PageControl1->setCurrentIndex(1);
    if (faturados > 0)
        AvisarNFeSemCertificado([this](const QString& l) { registrar(l); });
}

} // namespace tavoren

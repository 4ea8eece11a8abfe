/*
 * Edits a fiscal operation and saves with it a second row, the company's layout in eol, which the
 * opnf record does not hold. The layout edit and the CPF check are bound to no field, so the form
 * loads them with its own query and the model copies them in AntesGravar. AntesAplicar then writes
 * the eol row; AposGravar writes it if that step did not run, and has the form read it back. On
 * the form, a change of type adjusts the apportionment and a change of nature may clear the CFOPs,
 * with m_natureza holding the last accepted nature.
 */
#include "UnFormOpNF.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/Sessao.h"
#include "framework/data/UnControleTransacao.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/search/CatalogoLookups.h"
#include "framework/widgets/ControlesDados.h"
#include "framework/widgets/EventosFormulario.h"
#include "framework/widgets/EventosMensagem.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace tavoren {

namespace {

// A code left empty (or 0) names nothing.
bool SemCodigo(const TField& campo) { return campo.IsNull() || campo.AsInteger() == 0; }

// The types whose expenses are apportioned over the note's items; the first two must say how.
bool TipoComRateio(const QString& tipo)
{
    // Expects the code already trimmed, since "SE " would match nothing. "CT" is here but not in
    // TipoExigeRateio: its choice is open on the screen and may be left empty.
    return tipo == QLatin1String("SE") || tipo == QLatin1String("CF") || tipo == QLatin1String("CT");
}
bool TipoExigeRateio(const QString& tipo) { return tipo == QLatin1String("SE") || tipo == QLatin1String("CF"); }

} // namespace

ModeloOpNF::ModeloOpNF(TDataSource* Fonte, TFormOpNF& Tela)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("opnf"),
                         .ChaveUnica = {QStringLiteral("opnfcod")},
                         .CampoChave = QStringLiteral("opnfcod"),
                         .CampoDescricao = QStringLiteral("opnfdes"),
                         .Substantivo = QStringLiteral("a Operação"),
                         .SQLListagem = QStringLiteral("select opnfcod,opnfdes from opnf order by opnfdes"),
                         .SQLBusca = QStringLiteral("select opnfcod,opnfdes from opnf where opnfdes like :0 order by opnfdes"),
                         .TituloListagem = QStringLiteral("Operações"),
                         .CampoFoco = QStringLiteral("opnfcod"),
                         .ChavesUnicas = {{QStringLiteral("opnf_pkey"),
                                           QStringLiteral("Código de Operação da Nota Fiscal já cadastrado.")}}}),
      m_tela(Tela)
{
}

void ModeloOpNF::AoNovoRegistro(TDataSet& DataSet)
{
    DataSet[u"opnfnat"].SetAsString(QStringLiteral("E"));
    DataSet[u"opnfesp"].SetAsString(QStringLiteral("NF"));
    // This switch stores "P" or "T", not "S" or "N", so it is set apart from the loop below.
    DataSet[u"opnftipoemissaonf"].SetAsString(QStringLiteral("T"));
    for (const char16_t* chave : {u"opnfcfop", u"opnfgt", u"opnfcpr", u"opnfcv", u"opnfcped", u"opnfdispfv",
                                  u"opnfusaentregafutura", u"opnfusaipinoicms", u"opnfestpend", u"opnfnaovalidanfentrada",
                                  u"opnf_nao_mov_est"})
        DataSet[chave].SetAsString(QStringLiteral("N"));
    // The table keeps a situation and a status on every row: a new operation is active, its status still to choose.
    DataSet[u"opnfsit"].SetAsString(QStringLiteral("A"));
    DataSet[u"opnfsta"].SetAsString(QString());
}

// Throws for the CFOP and group switches but returns false for the layout, which is no field an
// exception could point to. With only opnfcfopcodincontricms filled the first check passes, and
// AntesGravar refuses later because it needs both opnfcfopcode and opnfcfopcodi.
bool ModeloOpNF::Validar()
{
    TDataSet& d = *DataSet();
    // Nothing named at all is told apart from the pair the save needs (AntesGravar): each its own message.
    if (d[u"opnfcfop"].AsString() == QLatin1String("S") && SemCodigo(d[u"opnfcfopcode"]) && SemCodigo(d[u"opnfcfopcodi"])
        && SemCodigo(d[u"opnfcfopcodincontricms"]))
        throw TExcecaoDataSet(
            QStringLiteral("A operaçao está marcada para utilizar CFOP's específicos, mas nenhum foi informado"),
            &d[u"opnfcfopcode"]);
    if (d[u"opnfgt"].AsString() == QLatin1String("S") && SemCodigo(d[u"opnfgtcode"]) && SemCodigo(d[u"opnfgtcodi"]))
        throw TExcecaoDataSet(QStringLiteral("A operaçao está marcada para utilizar Grupos de tributaçao específicos, mas "
                                             "nenhum foi informado"),
                              &d[u"opnfgtcode"]);
    if (!ModeloBase::Validar())
        return false;
    if (m_tela.LayoutInformado() == 0) {
        AdicionarMensagem(QStringLiteral("É obrigatório o preenchimento do campo \"Layout\""));
        m_tela.FocarLayout();
        return false;
    }
    return true;
}

void ModeloOpNF::AntesGravar(TDataSet& d)
{
    const auto recusa = [](const QString& mensagem, TField& campo) { return TExcecaoDataSet(mensagem, &campo); };
    m_layout = m_tela.LayoutInformado();
    m_vendeCPF = m_tela.CheckVendeCPF->isChecked();
    // Lowered at the start of each save, so that AposGravar can tell whether AntesAplicar wrote
    // the layout in this one.
    m_layoutGravado = false;
    TField& codigo = d[u"opnfcod"];
    if (SemCodigo(codigo))
        throw recusa(QStringLiteral("É necessário preencher o Número da Operação com um valor maior que zero."), codigo);
    const bool inserindo = d.State() == TDataSetState::dsInsert;
    // The code as stored, before any renumbering. When 10 is changed to 25, the lookup below asks
    // whether 25 is taken, while the count of notes further down asks about 10, the code those
    // notes still carry.
    const QVariant lido = codigo.OldValue();
    // Asked before the write, besides the key's own refusal: a renumbered operation moves its layout row first, and
    // that row's key would refuse it under another text.
    if ((inserindo || lido.toInt() != codigo.AsInteger())
        && ExisteRegistro(QStringLiteral("select opnfcod from opnf where opnfcod=:0"), codigo.AsInteger()))
        throw recusa(QStringLiteral("Código de Operação da Nota Fiscal já cadastrado."), codigo);
    if (d[u"opnfcfop"].AsString() == QLatin1String("S")) {
        // The CFOP for non-contributors is left out of this loop: it stays optional.
        for (const char16_t* cfop : {u"opnfcfopcode", u"opnfcfopcodi"})
            if (SemCodigo(d[cfop]))
                throw recusa(QStringLiteral("Informe os C.F.O.P.s da Operação da Nota Fiscal."), d[cfop]);
    }
    if (d[u"opnfgt"].AsString() == QLatin1String("S")) {
        for (const char16_t* grupo : {u"opnfgtcode", u"opnfgtcodi"})
            if (SemCodigo(d[grupo]))
                throw recusa(QStringLiteral("Informe os Grupos de Tributações da Operação da Nota Fiscal."), d[grupo]);
    }
    if (TipoExigeRateio(d[u"opnftopnfcod"].AsString().trimmed()) && d[u"opnftrat"].AsString().trimmed().isEmpty())
        throw recusa(QStringLiteral("Informe o tipo de rateio."), d[u"opnftrat"]);
    // What follows compares with stored values, which a new operation does not have yet.
    if (inserindo)
        return;
    // Notes already invoiced under the operation keep its status and layout.
    if (AbrirConsultaValor(QStringLiteral("select count(nfnum) from nf where nfopnfcod=:0 and nfsta <>'EX'"), lido)
            .toInt()
        == 0)
        return;
    TField& status = d[u"opnfsta"];
    if (status.AsString().trimmed() != status.OldValue().toString().trimmed()) {
        // Put back before the refusal, so the record no longer holds the rejected status and a
        // second save is not stopped by it again.
        status.SetAsString(status.OldValue().toString());
        throw recusa(QStringLiteral("Essa operação já possui notas faturadas. O Status não pode ser alterado."), status);
    }
    // Compares what is typed with what CarregarLayout last read. The CPF check is not compared, so
    // changing it alone passes even with invoiced notes; a refused layout, though, resets the
    // check too, through RestaurarLayout.
    if (m_tela.LayoutInformado() != m_tela.LayoutGravado()) {
        m_tela.RestaurarLayout();
        m_tela.FocarLayout();
        throw TExcecaoDataSet(QStringLiteral("Essa operação já possui notas faturadas. O Layout não pode ser alterado."),
                              nullptr, false);
    }
}

void ModeloOpNF::AntesAplicar(TDataSet& d) { GravarLayout(d); }

// CarregarLayout comes last, so the form's stored layout, which the next AntesGravar compares
// against, is the one just written.
void ModeloOpNF::AposGravar(TDataSet& d)
{
    if (!m_layoutGravado)
        TControleTransacao::Executar(this, [&] { GravarLayout(d); });
    m_layoutGravado = false;
    m_tela.CarregarLayout();
}

// Writes the values copied by AntesGravar, not what the screen shows now. When 10 becomes 25, the
// update first moves the company's row from 10 to 25, and the insert then meets that row and only
// changes its layout and CPF flag. Without the move, the row of 10 would stay behind beside a new
// one.
void ModeloOpNF::GravarLayout(TDataSet& d)
{
    const int empresa = Sessao().Empresa;
    const int codigo = d[u"opnfcod"].AsInteger();
    const QVariant lido = d[u"opnfcod"].OldValue();
    // A renumbered operation takes the company's layout row with it.
    if (d.UpdateStatus() == TUpdateStatus::usModified && lido.isValid() && !lido.isNull() && lido.toInt() != codigo)
        ExecutarComando(QStringLiteral("update eol set eolopnfcod = :0 where eolopnfcod = :1 and eolempparcod = :2"),
                        QVariantList{codigo, lido.toInt(), empresa});
    // One statement serves both the first layout and a later change; "on conflict" needs a unique
    // key on the company and operation pair.
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod, eol_vende_cpf) "
                                   "values (:0, :1, :2, :3) on conflict (eolempparcod, eolopnfcod) do update "
                                   "set eollaycod = excluded.eollaycod, eol_vende_cpf = excluded.eol_vende_cpf"),
                    QVariantList{empresa, codigo, m_layout, m_vendeCPF ? QStringLiteral("S") : QStringLiteral("N")});
    m_layoutGravado = true;
}

TFormOpNF::TFormOpNF(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormOpNF(), QStringLiteral("OPERAÇÕES DA NOTA FISCAL"), parent)
{
    DefinirModelo(std::make_unique<ModeloOpNF>(&DsCadastro, *this));
    EditLayout = Componentes.Controle<QLineEdit>(QStringLiteral("EditLayout"));
    CheckVendeCPF = Componentes.Controle<QCheckBox>(QStringLiteral("CheckVendeCPF"));
    RecusaAposPergunta = true;
    ProtegerExclusao(QStringLiteral("select nfnum from nf where nfopnfcod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Operação da Nota está sendo utilizada em Notas Fiscais!"));
    ProtegerExclusao(QStringLiteral("select nfodopnfcod from nfod where nfodopnfcod= :0 limit 1"),
                     QStringLiteral("Exclusão Rejeitada. Operação da Nota está sendo utilizada em Outras Despesas da Nota "
                                    "Fiscal!"));
    // The operation and the company's layout row of it are deleted by one statement.
    USCadastro.DeleteSQL = QStringLiteral("with layout as (delete from eol where eolopnfcod = :OLD_opnfcod and "
                                          "eolempparcod = %1) delete from opnf where opnfcod = :OLD_opnfcod")
                               .arg(Sessao().Empresa);
    QueryCadastro[u"opnftopnfcod"].OnChange = [this](TField&) { AjustarRateio(); };
    QueryCadastro[u"opnfnat"].OnChange = [this](TField& f) { NaturezaMudou(f); };
    // Cancelling restores the record's fields but not the unbound layout controls or m_natureza,
    // so these are set again by hand. RestaurarLayout uses the values already loaded and runs no
    // query on eol.
    QueryCadastro.AfterCancel = [this](TDataSet& d) {
        QueryCadastroAfterCancel(d);
        RestaurarLayout();
        m_natureza = d.Active() && !d.IsEmpty() ? d[u"opnfnat"].AsString() : QString();
        AjustarRateio();
    };
    // Called once by hand, because a virtual call made while the base class was being constructed
    // could not reach this override.
    DsCadastroStateChange(DsCadastro);
}

// Empty text or text that is no number gives 0, which Validar treats as no layout.
int TFormOpNF::LayoutInformado() const { return EditLayout->text().trimmed().toInt(); }

void TFormOpNF::RestaurarLayout()
{
    EditLayout->setText(m_layoutGravado > 0 ? QString::number(m_layoutGravado) : QString());
    Componentes.Controle<QLineEdit>(QStringLiteral("EditLayoutDes"))
        ->setText(m_layoutGravado > 0 ? Lookups::LayoutEmpresa.Descricao(m_layoutGravado) : QString());
    CheckVendeCPF->setChecked(m_vendeCPFGravado == QLatin1String("S"));
}

void TFormOpNF::FocarLayout()
{
    // The page comes first: a refusal can arrive while another page is in front, where the edit
    // would not be seen.
    Paginas->setCurrentIndex(0);
    EditLayout->setFocus();
}

void TFormOpNF::tbNovoClick()
{
    TFormBaseCadastro::tbNovoClick();
    if (QueryCadastro.State() != TDataSetState::dsInsert)
        return;
    // Reached only when the base really started an insert. Just the controls are emptied, not the
    // loaded values that RestaurarLayout shows again after a cancel.
    EditLayout->clear();
    Componentes.Controle<QLineEdit>(QStringLiteral("EditLayoutDes"))->clear();
    CheckVendeCPF->setChecked(false);
    m_natureza = QueryCadastro[u"opnfnat"].AsString();
    AjustarRateio();
}

void TFormOpNF::QueryCadastroAfterScroll(TDataSet& DataSet)
{
    TFormBaseCadastro::QueryCadastroAfterScroll(DataSet);
    m_natureza = DataSet.Active() && !DataSet.IsEmpty() ? DataSet[u"opnfnat"].AsString() : QString();
    CarregarLayout();
    AjustarRateio();
}

void TFormOpNF::CarregarLayout()
{
    // Reset before the query, so an operation without an eol row shows an empty layout instead of
    // the one of the record shown before.
    m_layoutGravado = 0;
    m_vendeCPFGravado.clear();
    if (QueryCadastro.Active() && !QueryCadastro.IsEmpty()) {
        TQuery q(QStringLiteral("select eollaycod, eol_vende_cpf from eol where eolopnfcod = :0 and eolempparcod = :1"));
        q.Open(QVariantList{QueryCadastro[u"opnfcod"].AsInteger(), Sessao().Empresa});
        if (!q.Eof()) {
            m_layoutGravado = q.Fields(0).AsInteger();
            m_vendeCPFGravado = q.Fields(1).AsString().trimmed();
        }
    }
    RestaurarLayout();
}

void TFormOpNF::DsCadastroStateChange(TDataSource& Sender)
{
    TFormBaseCadastro::DsCadastroStateChange(Sender);
    const bool editando = QueryCadastro.IsEditing();
    EditLayout->setReadOnly(!editando);
    CheckVendeCPF->setEnabled(editando);
}

void TFormOpNF::AjustarRateio()
{
    auto* rateio = Componentes.Controle<TDBRadioGroup>(QStringLiteral("DBRGRateio"));
    const bool ativo = QueryCadastro.Active() && !QueryCadastro.IsEmpty();
    const bool usa = ativo && TipoComRateio(QueryCadastro[u"opnftopnfcod"].AsString().trimmed());
    rateio->setEnabled(usa);
    // Writes only while editing and only when there is something to empty, so browsing leaves the
    // record untouched. Going from "SE" to a type without apportionment turns a stored "G" into an
    // empty value.
    if (!usa && QueryCadastro.IsEditing() && !QueryCadastro[u"opnftrat"].AsString().isEmpty())
        QueryCadastro[u"opnftrat"].SetAsString(QString());
}

void TFormOpNF::NaturezaMudou(TField& Campo)
{
    if (m_voltandoNatureza || !QueryCadastro.IsEditing() || Campo.AsString() == m_natureza)
        return;
    if (QueryCadastro[u"opnfcfop"].AsString() == QLatin1String("S")
        && MostrarMensagem(QStringLiteral("Ao mudar a natureza da operação o sistema irá limpar quaisquer informaçoes que "
                                          "dependem dela (como CFOP, etc).\r\nTem certeza que deseja continuar?"),
                           tmConfirmacao)
               != mrYes) {
        // The assignment raises OnChange again; the flag makes that nested call return at once. If
        // "E" was accepted, "S" chosen and the question declined, the field goes back to "E" and
        // m_natureza never changes.
        m_voltandoNatureza = true;
        Campo.SetAsString(m_natureza);
        m_voltandoNatureza = false;
        return;
    }
    // opnfcfop itself stays "S", so AntesGravar refuses the save until both the state and
    // interstate CFOPs are filled again or the switch is turned off. The descriptions are refilled
    // to match the emptied codes.
    if (QueryCadastro[u"opnfcfop"].AsString() == QLatin1String("S")) {
        for (const char16_t* cfop : {u"opnfcfopcode", u"opnfcfopcodi", u"opnfcfopcodincontricms"})
            QueryCadastro[cfop].Clear();
        Componentes.PreencherDescricoes(&DsCadastro);
    }
    m_natureza = Campo.AsString();
}

} // namespace tavoren

/*
 * Holds the save rules, delete guards and messages of three small registers: CST, NCM and tax
 * regime. Each form creates its model, and the model's AntesGravar stops a save by throwing an
 * exception that carries the offending field. Duplicates are looked for before the write, and the
 * messages declared for the primary keys cover a clash that only the database detects. NCM and
 * regime also refuse deletion while other tables refer to them.
 */
#include "UnRegistrosTributarios.h"

#include "framework/data/EventosConsulta.h"
#include "framework/data/UnExcecaoDataSet.h"
#include "framework/widgets/EventosMensagem.h"
#include "framework/widgets/EventosTela.h"

namespace tavoren {

namespace {

// Shared by the delete guard and the alter button. The text has accents and is held as a plain
// char string, so it must be read with fromUtf8.
const char* const kNcmEmUso = "Exclusão Rejeitada. NCM está sendo utilizado em Produto!";

// Tells whether a code needs the duplicate check. A new record always does; an existing one only
// when the text differs from the value read. Without this, saving a record with just its
// description edited would find the record's own code in the table and be refused as a duplicate.
bool Mudou(TDataSet& DataSet, TField& Campo)
{
    return DataSet.State() == TDataSetState::dsInsert || Campo.OldValue().toString() != Campo.AsString();
}

} // namespace

// The key is cstid, while the user works with cstcod. The search therefore returns cstid as well
// as the code, and the focus goes to cstcod.
TDMCst::TDMCst(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("cst"),
                         .ChaveUnica = {QStringLiteral("cstid")},
                         .Sequencia = QStringLiteral("cst_cstid_seq"),
                         .CampoChave = QStringLiteral("cstid"),
                         .CampoDescricao = QStringLiteral("csttributacao"),
                         .Substantivo = QStringLiteral("o Código de Substituição Tributária"),
                         .SQLListagem = QStringLiteral("select cstcod,csttributacao from cst order by csttributacao"),
                         .SQLBusca = QStringLiteral("select cstid, cstcod as Cod, Cast(csttributacao as varchar(200)) as "
                                                    "Descrição from cst where Cast(csttributacao as varchar(200)) like :0 "
                                                    "order by cstid"),
                         .TituloListagem = QStringLiteral("Códigos de Substituição tributária"),
                         .CampoFoco = QStringLiteral("cstcod"),
                         .ChavesUnicas = {{QStringLiteral("cst_pkey"),
                                           QStringLiteral("Código de Substituição tributária já cadastrado.")}}})
{
}

// Uniqueness of cstcod is checked here by query, since the model's key is another column. Changing
// 060 to 000 runs the query; leaving 060 as it was does not.
void TDMCst::AntesGravar(TDataSet& DataSet)
{
    TField& codigo = DataSet[u"cstcod"];
    if (Mudou(DataSet, codigo)
        && ExisteRegistro(QStringLiteral("select cstcod from cst where cstcod = :0"), codigo.AsString()))
        throw TExcecaoDataSet(QStringLiteral("Código de Substituição tributária já cadastrado."), &codigo);
}

// The %1 in the ncm_pkey message stays unfilled in this declaration; MensagemChaveUnica puts the
// number in when the message is needed.
TDMNcm::TDMNcm(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("ncm"),
                         .ChaveUnica = {QStringLiteral("ncmcod")},
                         .Sequencia = QStringLiteral("ncm_codigo_seq"),
                         .CampoChave = QStringLiteral("ncmcod"),
                         .CampoDescricao = QStringLiteral("ncmdes"),
                         .Substantivo = QStringLiteral("NCM"),
                         .SQLListagem = QStringLiteral("select ncmnum,ncmdes from ncm order by ncmdes"),
                         .SQLBusca = QStringLiteral("select ncmnum,ncmdes,ncmcod from ncm where ncmdes like :0 order by "
                                                    "ncmdes"),
                         .TituloListagem = QStringLiteral("NCM"),
                         .ChavesUnicas = {{QStringLiteral("ncm_pkey"), QStringLiteral("NCM %1 já cadastrado.")}}})
{
}

// The duplicate check comes first, so a number already registered gets that message whatever its
// length. Spaces at the ends are ignored in both tests.
void TDMNcm::AntesGravar(TDataSet& DataSet)
{
    TField& numero = DataSet[u"ncmnum"];
    const QString n = numero.AsString().trimmed();
    if (Mudou(DataSet, numero) && ExisteRegistro(QStringLiteral("select ncmcod from ncm where ncmnum = :0"), n))
        throw TExcecaoDataSet(QStringLiteral("NCM %1 já cadastrado.").arg(n), &numero);
    // Runs on every save, changed or not. Only the length is tested: 2203000 has 7 characters and
    // is refused, 22030000 has 8 and passes.
    if (n.size() != 8)
        throw TExcecaoDataSet(QStringLiteral("O código deve possuir 8 dígitos."), &numero);
}

// Completes the base class's message with the number now in the dataset. An empty message is
// returned untouched, as is any message when there is no dataset to read the number from.
QString TDMNcm::MensagemChaveUnica(const std::exception& e) const
{
    const QString m = ModeloBase::MensagemChaveUnica(e);
    return m.isEmpty() || !DataSet() ? m : m.arg((*DataSet())[u"ncmnum"].AsString().trimmed());
}

// No listing query is declared here, in keeping with the form, which hides its listing button.
TDMRegTrib::TDMRegTrib(TDataSource* Fonte)
    : ModeloBase(Fonte, {.Tabela = QStringLiteral("regtrib"),
                         .ChaveUnica = {QStringLiteral("regtribcod")},
                         .Sequencia = QStringLiteral("regtrib_regtribcod_seq"),
                         .CampoChave = QStringLiteral("regtribcod"),
                         .CampoDescricao = QStringLiteral("regtribdes"),
                         .Substantivo = QStringLiteral("o Regime de Tributação"),
                         .SQLBusca = QStringLiteral("select regtribcod,regtribdes from regtrib where regtribdes like :0 "
                                                    "order by regtribdes")})
{
}

// The CCSA code is optional: a blank one is accepted, and one that is filled in must exist in
// ccsa. The check is repeated on every save, even if the field did not change.
void TDMRegTrib::AntesGravar(TDataSet& DataSet)
{
    TField& ccsa = DataSet[u"regtribccsacod"];
    if (!ccsa.AsString().trimmed().isEmpty()
        && !ExisteRegistro(QStringLiteral("select ccsacod from ccsa where ccsacod = :0"), ccsa.AsString().trimmed()))
        throw TExcecaoDataSet(QStringLiteral("Código \"CCSA\" inexistente!"), &ccsa);
}

TFormCadCst::TFormCadCst(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormCadCst(), QStringLiteral("Cadastro de CST"), parent)
{
    CriarModelo<TDMCst>();
    DefinirAjudaBotao(this, 29);
}

TFormNCM::TFormNCM(QWidget* parent) : TFormBaseCadastro(DeclaracaoFormNCM(), QStringLiteral("NCM"), parent)
{
    CriarModelo<TDMNcm>();
    DefinirAjudaBotao(this, 68);
    // The guard receives the record's key, ncmcod, but products store the number in proncm. The
    // join through ncmnum links the two.
    ProtegerExclusao(QStringLiteral("select procod from pro join ncm on proncm = ncmnum where ncmcod = :0 limit 1"),
                     QString::fromUtf8(kNcmEmUso));
}

// Refuses to open the record for editing while a product carries its number, since products refer
// to the NCM by that number and would be left pointing at the old one. With no record on screen
// the check is skipped and the base class decides.
void TFormNCM::tbAlterarClick()
{
    if (QueryCadastro.Active() && !QueryCadastro.IsEmpty()
        && ExisteRegistro(QStringLiteral("select procod from pro where proncm = :0 limit 1"),
                          QueryCadastro[u"ncmnum"].AsString())) {
        MostrarMensagem(QString::fromUtf8(kNcmEmUso), tmInformacao);
        return;
    }
    TFormBaseCadastro::tbAlterarClick();
}

TFormRegTrib::TFormRegTrib(QWidget* parent)
    : TFormBaseCadastro(DeclaracaoFormRegTrib(), QStringLiteral("REGIME DE TRIBUTAÇÃO"), parent)
{
    CriarModelo<TDMRegTrib>();
    // The regimes are few: no listing and no help page.
    tbListagem->hide();
    tbAjuda->hide();
    // One company under the regime is enough to block deletion, hence the limit of 1.
    ProtegerExclusao(QStringLiteral("select empparcod from emp where empregtribcod = :0 limit 1"),
                     QStringLiteral("Não é possivel excluir esse Regime de tributação pois já está sendo utilizado no "
                                    "Cadastro de Empresa"),
                     QStringLiteral("emp"));
}

} // namespace tavoren

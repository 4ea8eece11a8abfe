#!/usr/bin/env perl
# Checks that the tables holding money, stock and numbers are written by their owners only: an insert, update or
# delete of an owned table, or an update object or register over it, anywhere in src/ outside the table's owning
# folders fails the check; so does a call of an owned database function outside the one file that wraps it. Where a table is owned in part, only a write of an owned column does (an update naming
# one in its SET list, an insert naming one or naming no columns at all, a delete, or a generated update object).
#
#   scripts/check-owners [src folder]
#
# The statements are read from the C++ string literals, adjacent pieces joined ("update est " "set estqtde ...").
# Prints every offending write and fails when there is one.
use strict;
use warnings;
use File::Find;
use File::Basename qw(dirname);
use Cwd qw(abs_path);

# table          owning folders under src/ (- : none, only the functions in db/functions)
#                : the owned columns, when the table is owned in part
my $DONOS = <<'TABELA';
cpr              finance/services
cprpg            finance/services
doc              finance/services
docs             finance/services
cde              finance/services
cxmv             finance/services
cxmvs            finance/services
cheque           finance/services
pagdoc           finance/services
bordero          finance/services
est              stock : estqtde estqtdecont estqtderes estqtdebloq estqtdepend estqtdediverg estqtdereprocesso est_uenfnum est_uenfserie estqtdeue estdue
estmv            -
estpendmv        -
estreprocessomv  -
estresmv         -
estbloqmv        -
estdivergmv      -
estlote          -
estlotemv        -
el               -
pro_codigo_livre -
pro_codigo_livre_marca -
TABELA

# function                 the one file under src/ that calls it (its C++ wrapper)
my $CHAMADAS = <<'TABELA';
f_realizar_faturamento     invoicing/billing/UnFaturamentoBanco.cpp
TABELA

my %invocador = map { my ($f, $a) = split ' '; ($f => $a) } grep { !/^\s*(#|$)/ } split /\n/, $CHAMADAS;

my (%pastas, %colunas);
for my $linha (split /\n/, $DONOS) {
    next if $linha =~ /^\s*(#|$)/;
    my ($antes, $depois) = split /\s+:\s+/, $linha, 2;
    my ($tabela, @donos) = split ' ', $antes;
    $pastas{$tabela} = [grep { $_ ne '-' } @donos];
    $colunas{$tabela} = [split ' ', $depois] if defined $depois;
}

my $src = $ARGV[0] // abs_path(dirname(abs_path($0)) . '/../src');
-d $src or die "check-owners: no folder $src\n";

my @arquivos;
find({ no_chdir => 1, wanted => sub { push @arquivos, $File::Find::name if -f && /\.(cpp|h|inc)$/ } }, $src);

my $faltas = 0;
for my $arquivo (sort @arquivos) {
    (my $relativo = $arquivo) =~ s{^\Q$src\E/?}{};
    open my $fh, '<', $arquivo or die "check-owners: $arquivo: $!\n";
    my $fonte = do { local $/; <$fh> };
    close $fh;
    for my $chamada (chamadas($fonte)) {
        my ($linha, $funcao) = @$chamada;
        next if $relativo eq $invocador{$funcao};
        print "$relativo:$linha: call of $funcao outside its wrapper (src/$invocador{$funcao})\n";
        $faltas++;
    }
    for my $escrita (escritas($fonte)) {
        my ($linha, $tabela, $como) = @$escrita;
        next unless exists $pastas{$tabela};
        next if grep { $relativo =~ m{^\Q$_\E/} } @{ $pastas{$tabela} };
        my $donos = @{ $pastas{$tabela} } ? join(', ', map { "src/$_" } @{ $pastas{$tabela} })
                                          : 'its functions in db/functions';
        print "$relativo:$linha: $como $tabela outside its owner ($donos)\n";
        $faltas++;
    }
}
if ($faltas) {
    print STDERR "check-owners: $faltas write(s) of owned tables or call(s) of owned functions outside their owners: call the owner instead\n";
    exit 1;
}
exit 0;

# The writes of a source text: [line, table, what] for every statement in its literals and every update object or
# register named after a table; writes of a table owned in part only when they touch an owned column.
sub escritas {
    my ($fonte) = @_;
    my @achados;
    my ($codigo, $textos) = literais($fonte);
    for my $t (@$textos) {
        my ($linha, $sql) = @$t;
        while ($sql =~ /\b(insert\s+into|update|delete\s+from)\s+(?:only\s+)?(?:public\.)?([a-z_][a-z_0-9]*)/gi) {
            my ($verbo, $tabela) = (lc $1, lc $2);
            my $resto = substr($sql, pos($sql));
            $verbo =~ s/\s+/ /g;
            next if $verbo eq 'update' && $resto !~ /^\s+(?:as\s+)?(?:[a-z_]\w*\s+)?set\b/i && $resto !~ /^\s*$/;
            next if $verbo eq 'update' && $tabela eq 'set';
            next unless exists $pastas{$tabela};
            next if $colunas{$tabela} && !toca_colunas($verbo, $resto, $colunas{$tabela});
            push @achados, [$linha, $tabela, $verbo];
        }
    }
    # Update objects and registers generated from a table name write every field of their data set.
    while ($codigo =~ /\b(TUpdateSQL::Table|Tabela\s*=)\s*\(?\s*(?:QStringLiteral\(|QString::fromLatin1\(|QLatin1String\()?\s*"([a-z_][a-z_0-9.]*)"/g) {
        my ($como, $tabela) = ($1, lc $2);
        $tabela =~ s/^public\.//;
        my $linha = 1 + (substr($codigo, 0, $-[0]) =~ tr/\n//);
        push @achados, [$linha, $tabela, $como =~ /TUpdateSQL/ ? 'update object over' : 'register over'];
    }
    return @achados;
}

# The calls of owned functions in a source text's literals: [line, function].
sub chamadas {
    my ($fonte) = @_;
    my (undef, $textos) = literais($fonte);
    my @achados;
    for my $t (@$textos) {
        my ($linha, $sql) = @$t;
        while ($sql =~ /\b([a-z_][a-z_0-9]*)\s*\(/gi) {
            push @achados, [$linha, lc $1] if exists $invocador{lc $1};
        }
    }
    return @achados;
}

# Whether a statement on a table owned in part writes one of its owned columns. `Resto` is the text after the table.
sub toca_colunas {
    my ($verbo, $resto, $donas) = @_;
    return 1 if $verbo eq 'delete from';
    my $alvo;
    if ($verbo eq 'insert into') {
        return 1 unless $resto =~ /^\s*(?:as\s+\w+\s*)?\(([^)]*)\)/;
        $alvo = $1;
    } else {
        $resto =~ s/^\s+(?:as\s+)?(?:[a-z_]\w*\s+)?set\b//i;
        ($alvo) = split /\b(?:where|from|returning)\b/i, $resto, 2;
        return 1 if !defined $alvo || $alvo !~ /\S/; # the columns are pasted in: not seen, so not allowed
    }
    for my $c (@$donas) {
        return 1 if $alvo =~ /\b\Q$c\E\b/i;
    }
    return 0;
}

# The source with its literals and comments blanked (line breaks kept), and its string literals as texts: adjacent
# literals - separated by white space, comments, '+' or the Qt string wrappers - joined into one, with the line of
# the first.
sub literais {
    my ($fonte) = @_;
    my $codigo = '';
    my @textos;
    my ($atual, $linhaAtual);
    my $linha = 1;
    my $entre = '';  # what stood since the last literal
    my $ligavel = qr/^(?:\s|\+|\)|QStringLiteral\(|QLatin1String\(|QString::fromLatin1\(|QString::fromUtf8\(|u8?|\/\*.*?\*\/|\/\/[^\n]*)*$/s;
    pos($fonte) = 0;
    while (pos($fonte) < length $fonte) {
        if ($fonte =~ /\G(\/\/[^\n]*)/gc || $fonte =~ /\G(\/\*.*?\*\/)/gcs) {
            my $comentario = $1;
            (my $branco = $comentario) =~ s/[^\n]/ /g;
            $codigo .= $branco;
            $entre .= $comentario;
            $linha += ($comentario =~ tr/\n//);
        } elsif ($fonte =~ /\G(?:u8|u|U|L)?R"([^(\s]{0,16})\((.*?)\)\1"/gcs
                 || $fonte =~ /\G(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"/gc) {
            my $texto = defined $2 ? $2 : $1;
            my $bruto = substr($fonte, $-[0], $+[0] - $-[0]);

            $codigo .= '"' . ($texto =~ /^[a-z_][a-z_0-9.]*$/i ? $texto : '') . '"';
            $codigo .= "\n" x ($bruto =~ tr/\n//);
            if (defined $atual && $entre =~ $ligavel) {
                $atual .= $texto;
            } else {
                push @textos, [$linhaAtual, $atual] if defined $atual;
                ($atual, $linhaAtual) = ($texto, $linha);
            }
            $entre = '';
            $linha += ($bruto =~ tr/\n//);
        } elsif ($fonte =~ /\G('(?:[^'\\\n]|\\.)*')/gc) {
            $codigo .= "' '";
            $entre .= 'x';
        } elsif ($fonte =~ /\G([^\/"'uULR]+|.)/gcs) {
            $codigo .= $1;
            $entre .= $1;
            $linha += ($1 =~ tr/\n//);
        }
    }
    push @textos, [$linhaAtual, $atual] if defined $atual;
    return ($codigo, \@textos);
}

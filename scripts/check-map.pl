#!/usr/bin/env perl
# Checks that docs/architecture.md maps the house: every folder of src/ and db/ is the first cell of a row of its
# tables, every folder a row names exists, and the "may use" cell of a folder that declares a library names exactly
# the libraries its CMakeLists.txt lists among its DEPS (as their folders, without "src/"; "-" for none).
#
#   scripts/check-map [project folder [page]]
#
# Prints every fault and fails when there is one.
use strict;
use warnings;
use File::Find;
use File::Basename qw(dirname);
use Cwd qw(abs_path);
use FindBin;
use lib "$FindBin::RealBin/lib";
use Bibliotecas;

my $raiz = abs_path($ARGV[0] // "$FindBin::RealBin/..");
my $pagina = $ARGV[1] // "$raiz/docs/architecture.md";
-f $pagina or die "check-map: no page $pagina\n";

my %pastas;
for my $topo ('src', 'db') {
    next unless -d "$raiz/$topo";
    find({ no_chdir => 1, wanted => sub {
        return unless -d $_;
        (my $rel = $File::Find::name) =~ s{^\Q$raiz\E/}{};
        $pastas{$rel} = 1 if $rel =~ m{/};
    } }, "$raiz/$topo");
}

open my $fh, '<', $pagina or die "check-map: $pagina: $!\n";
my (%linhas, $faltas);
$faltas = 0;
my $n = 0;
while (my $linha = <$fh>) {
    $n++;
    next unless $linha =~ /^\|\s*((?:src|db)\/[^\s|]+)\s*\|/;
    my $pasta = $1;
    my @celulas = map { s/^\s+|\s+$//gr } split /\|/, $linha;
    shift @celulas; # before the first bar
    $linhas{$pasta} = { linha => $n, celulas => \@celulas };
}
close $fh;
(my $nome_pagina = $pagina) =~ s{^\Q$raiz\E/}{};

for my $pasta (sort keys %pastas) {
    next if $linhas{$pasta};
    print "$pasta: no row on $nome_pagina\n";
    $faltas++;
}
for my $pasta (sort keys %linhas) {
    next if $pastas{$pasta};
    print "$nome_pagina:$linhas{$pasta}{linha}: $pasta is no folder of the project\n";
    $faltas++;
}

my ($pasta_biblioteca, $pasta_de, $deps) = Bibliotecas::ler("$raiz/src");
for my $pasta (sort keys %linhas) {
    next unless $pasta =~ m{^src/(.+)$} && exists $pasta_biblioteca->{$1};
    my $biblioteca = $pasta_biblioteca->{$1};
    my %devidas = map { ($pasta_de->{$_} // "tavoren_$_") => 1 } @{ $deps->{$biblioteca} };
    my $celula = $linhas{$pasta}{celulas}[2] // '';
    my %escritas = map { $_ => 1 } grep { $_ ne '-' && $_ ne '' } split /\s*,\s*/, $celula;
    my @faltando = grep { !$escritas{$_} } sort keys %devidas;
    my @sobrando = grep { !$devidas{$_} } sort keys %escritas;
    next unless @faltando || @sobrando;
    print "$nome_pagina:$linhas{$pasta}{linha}: $pasta may use \"", join(', ', sort keys %devidas) || '-',
          "\" (its DEPS), the page says \"$celula\"\n";
    $faltas++;
}

if ($faltas) {
    print STDERR "check-map: $faltas fault(s) on $nome_pagina\n";
    exit 1;
}

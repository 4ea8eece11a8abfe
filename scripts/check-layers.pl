#!/usr/bin/env perl
# Checks the layering of src/, read from the paths: every quoted include names a header by its path from src/ (one of
# the including file's own folder by its bare name), and a unit includes only headers of its own library or of the
# libraries its library stands on (the DEPS of its CMakeLists.txt, followed through). Rooms (the folders right under
# src/) stand on each other without a cycle: a library of a room never stands on a room that stands on that room.
# The data layer of the framework includes no Qt header outside QtCore. Inside the libraries of %lado_a_lado the
# sub-folders stand side by side (each fiscal printer maker's driver in its own folder of src/devices): a unit of one
# includes its own folder, the library's top folder and the shared folders, never a sibling's; a shared folder (the
# device layer) includes nothing of its library outside itself.
#
#   scripts/check-layers [src folder [QtCore include folder]]
#
# A file belongs to the library of the nearest folder above it whose CMakeLists.txt declares one
# (tavoren_library(<name> DEPS ...) or add_library(tavoren_<name> ...)). Prints every offending include and fails
# when there is one.
use strict;
use warnings;
use File::Find;
use File::Basename qw(dirname basename);
use Cwd qw(abs_path);
use FindBin;
use lib "$FindBin::RealBin/lib";
use Bibliotecas;

my $src = $ARGV[0] // abs_path(dirname(abs_path($0)) . '/../src');
-d $src or die "check-layers: no folder $src\n";
$src = abs_path($src);
my $qtcore = $ARGV[1];
unless (defined $qtcore) {
    my $inc = `pkg-config --variable=includedir Qt6Core 2>/dev/null`;
    chomp $inc;
    $qtcore = ($inc || '/usr/include/x86_64-linux-gnu/qt6') . '/QtCore';
}
-d $qtcore or die "check-layers: no QtCore headers at $qtcore\n";

# ---- the libraries, their folders and what they stand on ----------------------------------------------------------
my ($pb, $pd, $dp) = Bibliotecas::ler($src);
my %pasta_biblioteca = %$pb;
my %pasta_de = %$pd;
my %deps = %$dp;

my %fecho;
sub fecho {
    my ($biblioteca) = @_;
    return $fecho{$biblioteca} //= do {
        my (%todas, @fila);
        @fila = @{ $deps{$biblioteca} // [] };
        while (defined(my $d = shift @fila)) {
            next if $todas{$d}++;
            push @fila, @{ $deps{$d} // [] };
        }
        \%todas;
    };
}

sub biblioteca_de {
    my ($relativo) = @_;
    my $pasta = dirname($relativo);
    while (1) {
        $pasta = '' if $pasta eq '.';
        return $pasta_biblioteca{$pasta} if exists $pasta_biblioteca{$pasta};
        return undef if $pasta eq '';
        $pasta = dirname($pasta);
    }
}

sub sala { my ($pasta) = @_; return (split m{/}, $pasta)[0] // ''; }

# ---- folders side by side inside a library -------------------------------------------------------------------------
# Library folder -> its shared sub-folders. Every other sub-folder of it (without a library of its own) is a room
# beside the others: src/devices/bematech, src/devices/daruma and each maker still to come use the driver base at the
# top and the device layer, never another maker's folder.
my %lado_a_lado = ('devices' => ['devicelayer']);

# The sub-folder right under the library's folder that holds a path ('' for the folder itself).
sub quarto {
    my ($raiz, $caminho) = @_;
    my $resto = substr(dirname($caminho), length $raiz);
    return '' unless $resto =~ m{^/([^/]+)};
    return $1;
}

# Why the include of `alvo` by `relativo`, both of library `biblioteca`, crosses a sibling's folder; undef when it
# does not.
sub cruza_quarto {
    my ($biblioteca, $relativo, $alvo) = @_;
    my $raiz = $pasta_de{$biblioteca};
    return undef unless defined $raiz && $lado_a_lado{$raiz};
    my %comum = map { $_ => 1 } @{ $lado_a_lado{$raiz} };
    my ($de, $para) = (quarto($raiz, $relativo), quarto($raiz, $alvo));
    return undef if $de eq '' || $de eq $para;
    return "src/$raiz/$de is shared and includes nothing of src/$raiz outside itself" if $comum{$de};
    return undef if $para eq '' || $comum{$para};
    return "src/$raiz/$de includes the top of src/$raiz, "
        . join(', ', map { "src/$raiz/$_" } @{ $lado_a_lado{$raiz} })
        . " and its own folder, never a sibling's such as src/$raiz/$para";
}

my $faltas = 0;
sub falta { print "$_[0]\n"; $faltas++; }

# ---- the includes of every unit ----------------------------------------------------------------------------------
my @arquivos;
find({ no_chdir => 1, wanted => sub { push @arquivos, $File::Find::name if -f && /\.(cpp|h|inc)$/ } }, $src);
for my $arquivo (sort @arquivos) {
    (my $relativo = $arquivo) =~ s{^\Q$src\E/}{};
    my $pasta = dirname($relativo);
    my $biblioteca = biblioteca_de($relativo);
    unless (defined $biblioteca) {
        falta("$relativo: in no library (no CMakeLists.txt above it declares one)");
        next;
    }
    my $dados = $biblioteca eq 'framework_data';
    open my $fh, '<', $arquivo or die "check-layers: $arquivo: $!\n";
    while (my $linha = <$fh>) {
        if ($linha =~ /^\s*#\s*include\s*"([^"]+)"/) {
            my $nome = $1;
            next if $nome =~ /\.moc$/;
            my $alvo;
            if ($nome =~ m{(^|/)\.\.?/} || $nome =~ m{^/}) {
                falta("$relativo: includes \"$nome\": a header is included by its path from src/");
                next;
            } elsif ($nome !~ m{/}) {
                unless (-f "$src/$pasta/$nome") {
                    falta("$relativo: includes \"$nome\", which its folder does not hold: a header of another folder "
                          . "is included by its path from src/");
                    next;
                }
                $alvo = "$pasta/$nome";
            } else {
                unless (-f "$src/$nome") {
                    falta("$relativo: includes \"$nome\", which no folder of src/ holds");
                    next;
                }
                if ($pasta ne '.' && -f "$src/$pasta/$nome") {
                    falta("$relativo: includes \"$nome\", which names both $pasta/$nome and $nome: a header is "
                          . "included by its path from src/");
                    next;
                }
                $alvo = $nome;
            }
            $alvo =~ s{^\./}{};
            my $dono = biblioteca_de($alvo);
            if (defined $dono && $dono eq $biblioteca) {
                my $porque = cruza_quarto($biblioteca, $relativo, $alvo);
                falta("$relativo: includes \"$nome\": $porque") if $porque;
            }
            next if !defined $dono || $dono eq $biblioteca || fecho($biblioteca)->{$dono};
            falta("$relativo: includes \"$nome\" of tavoren_$dono, on which tavoren_$biblioteca does not stand");
        } elsif ($dados && $linha =~ /^\s*#\s*include\s*<(Q[A-Za-z\/]*)>/) {
            my $nome = $1 =~ s{^QtCore/}{}r;
            falta("$relativo: includes <$1>, which is not QtCore: the data layer links no widgets")
                unless -e "$qtcore/$nome";
        }
    }
    close $fh;
}

# ---- rooms without a cycle -----------------------------------------------------------------------------------------
my %usa; # room -> room -> the library that uses it
for my $biblioteca (sort keys %deps) {
    next unless exists $pasta_de{$biblioteca};
    my $de = sala($pasta_de{$biblioteca});
    for my $d (@{ $deps{$biblioteca} }) {
        next unless exists $pasta_de{$d};
        my $para = sala($pasta_de{$d});
        $usa{$de}{$para} //= "tavoren_$biblioteca -> tavoren_$d" if $para ne $de;
    }
}
sub caminho {
    my ($de, $para, $visto) = @_;
    return [] if $de eq $para;
    for my $proxima (sort keys %{ $usa{$de} // {} }) {
        next if $visto->{$proxima}++;
        my $resto = caminho($proxima, $para, $visto);
        return [$usa{$de}{$proxima}, @$resto] if $resto;
    }
    return undef;
}
for my $de (sort keys %usa) {
    for my $para (sort keys %{ $usa{$de} }) {
        my $volta = caminho($para, $de, {});
        next unless $volta;
        falta("src/$de stands on src/$para ($usa{$de}{$para}), which stands on src/$de (" . join(', ', @$volta) . ")");
    }
}

if ($faltas > 0) {
    print STDERR "check-layers: $faltas fault(s) against the layering\n";
    exit 1;
}

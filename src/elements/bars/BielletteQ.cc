/*
 * Builds, registers and destroys the straight 3-node bar with two integration points, and gives it
 * a 3-node segment as its edge. Registration hands the factory a static builder, whose
 * NouvelElement creates elements that have neither section nor nodes yet. Construction goes
 * through the base, then donnee_specif, then Construit in the constructor body, when the object is
 * already a full BielletteQ; destruction calls Detruit before the base is taken down.
 */
#include "elements/bars/BielletteQ.h"

#include <iostream>

#include "boundary/FrontSegment.h"
#include "frame/ParaGlob.h"

namespace {

constexpr ConstantesBiel K_BielletteQ{
    "BielletteQ",
    POUT,
    BIE2,
    biel::NombresConstruire(3, 3, 2, 3, 3, 0),
    false,
    "CalSectionMoyenne_et_vol_pti",
    "\n Erreur, la loi de comportement a utiliser avec des BielletteQs",
    "\n la section de la BielletteQ n'est pas defini  \n",
    "\n les noeuds de la BielletteQ ne sont pas defini  \n",
    "\n les ddls X1,X2 etc des noeuds de la BielletteQ ne sont pas defini  \n",
    "",
    "\n erreur de dimensionnement du tableau de noeud, on doit avoir 3 noeuds \n"
    " BielletteQ::BielletteQ (double sect,int num_id,const Tableau<Noeud *>& tab)\n"};

}  // namespace

biel::UneFois BielletteQ::unefois;
// Copied from a constexpr record, so the counts are in place before any dynamic initialisation
// runs.
const biel::NombresConstruire BielletteQ::nombre_V = K_BielletteQ.nombres;
biel::DonneeCommune* BielletteQ::doCo = nullptr;
BielletteQ::ConstrucElementbielQ BielletteQ::construcElementbielQ;

BielletteQ::Donnee_specif::Donnee_specif()
  : section(Element::section_defaut, Element::section_defaut, Element::section_defaut)
{
}

BielletteQ::Donnee_specif::Donnee_specif(double sect) : section(sect, sect, sect) {}

void BielletteQ::ConstrucElementbielQ::Enregistre()
{
  Element::Enregistre_type(Element::NouvelleTypeElement(K_BielletteQ.geom, K_BielletteQ.interpol, MECA_SOLIDE_DEFORMABLE,
                                                        this, ""),
                           K_BielletteQ.nom);
}

Element* BielletteQ::ConstrucElementbielQ::NouvelElement(int num_maillage, int num_elt)
{
  return new BielletteQ(num_maillage, num_elt);
}

BielletteQ::BielletteQ() : BielDroiteMemb() { doCo = Construit(0, nullptr, unefois, nombre_V, K_BielletteQ); }

BielletteQ::BielletteQ(int num_maillage, int num_elt) : BielDroiteMemb(num_maillage, num_elt, BIE2, POUT)
{
  doCo = Construit(1, nullptr, unefois, nombre_V, K_BielletteQ);
}

BielletteQ::BielletteQ(double sect, int num_maillage, int num_elt)
  : BielDroiteMemb(num_maillage, num_elt, BIE2, POUT), donnee_specif(sect)
{
  doCo = Construit(1, nullptr, unefois, nombre_V, K_BielletteQ);
}

BielletteQ::BielletteQ(double sect, int num_maillage, int num_elt, const Tableau<Noeud*>& tab)
  : BielDroiteMemb(num_maillage, num_elt, BIE2, POUT, tab), donnee_specif(sect)
{
  doCo = Construit(2, &tab, unefois, nombre_V, K_BielletteQ);
}

// The copy takes over the source's section values. doCo is static, so the copy sees the same
// shared record without assigning it.
BielletteQ::BielletteQ(const BielletteQ& a) : BielDroiteMemb(a), donnee_specif(a.donnee_specif) { Construit_copie(unefois); }

BielletteQ::~BielletteQ()
{
  Detruit(unefois);
  doCo = unefois.ptDoCo;
}

double& BielletteQ::Valeur_scalaire(Enum_dure temps)
{
  // Any time other than TEMPS_t and TEMPS_tdt gives the section at 0. The result is a reference
  // into donnee_specif, so a caller can also update the stored section through it.
  switch (temps) {
    case TEMPS_t: return donnee_specif.section.section_t;
    case TEMPS_tdt: return donnee_specif.section.section_tdt;
    default: return donnee_specif.section.section0;
  }
}

void BielletteQ::AfficheVarDual(std::ostream& sort, Tableau<std::string>& tab)
{
  // The counts in this heading are plain text and must be changed by hand if nombre_V changes.
  AfficheVarDual_biel(sort, tab, "\n Element bieletteQ (3 noeuds 2 point d'integration) ");
}

ElFrontiere* BielletteQ::new_frontiere_lin(int, Tableau<Noeud*>& tab, DdlElement& ddelem)
{
  return new FrontSegQuad(tab, ddelem);
}

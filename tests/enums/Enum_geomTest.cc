// Geometries, interpolations, element problems and the classifying functions.

#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnumElemTypeProblem.h"
#include "enums/Enum_PiPoCo.h"
#include "enums/Enum_geom.h"
#include "enums/Enum_interpol.h"
#include "enums/Enum_mat.h"
#include "enums/Enum_type_geom.h"

namespace {

TEST(Enum_geom, NumerosDesMotsCles)
{
  // These numbers and keywords are checked against fixed values, which catches a reordering that a
  // mere conversion there and back would not notice.
  EXPECT_EQ(Id_nom_geom("SEG_AXI"), 10);
  EXPECT_EQ(Id_nom_geom("PS1"), 14);
  EXPECT_EQ(Nom_geom(static_cast<Enum_geom>(12)), "POINT_CP");
  EXPECT_EQ(Id_nom_interpol("QUADRACOMPL"), 5);
  EXPECT_EQ(Id_nom_interpol("SFE3C_3D"), 19);
  EXPECT_EQ(Nom_interpol(static_cast<Enum_interpol>(22)), "BIE2");
  EXPECT_EQ(Id_nom_ElemTypeProblem("THERMIQUE"), 4);
  EXPECT_EQ(Id_nom_type_geom("VOLUME"), 4);
  EXPECT_EQ(Id_Enum_PiPoCo("COQUE"), 3);
  EXPECT_EQ(Id_Enum_PiPoCo("NON_PoutrePlaqueCoque"), 0);
  EXPECT_EQ(Id_nom_mat("BETON"), 2);
}

TEST(Enum_geom, TypeGeneriqueEtAxisymetrie)
{
  // generique is the expected general shape and axi the expected answer of the axisymmetry test.
  // Only TRIA_AXI, QUAD_AXI and SEG_AXI are axisymmetric, and they keep the shape of their plain
  // forms: SURFACE, SURFACE and LIGNE.
  struct Cas { Enum_geom geom; Enum_type_geom generique; bool axi; };
  const Cas table[] = {
      {RIEN_GEOM, RIEN_TYPE_GEOM, false}, {TRIANGLE, SURFACE, false}, {QUADRANGLE, SURFACE, false},
      {TETRAEDRE, VOLUME, false}, {PENTAEDRE, VOLUME, false}, {HEXAEDRE, VOLUME, false},
      {SEGMENT, LIGNE, false}, {TRIA_AXI, SURFACE, true}, {QUAD_AXI, SURFACE, true},
      {SEG_AXI, LIGNE, true}, {POINT, POINT_G, false}, {POINT_CP, POINT_G, false},
      {POUT, LIGNE, false}, {PS1, LIGNE, false}};
  // One row per geometry, 1 to 14, so a new geometry needs a row here as well.
  ASSERT_EQ(sizeof(table) / sizeof(table[0]), 14u);
  for (const Cas& c : table)
  {
    EXPECT_EQ(Type_geom_generique(c.geom), c.generique) << c.geom;
    EXPECT_EQ(TestEnum_geom_axisymetrique(c.geom), c.axi) << c.geom;
  }
  // The geometries start at 1 with RIEN_GEOM, so 0 is outside the enumeration and stops the run,
  // while RIEN_GEOM itself simply answers false.
  KV_EXPECT_STOP(TestEnum_geom_axisymetrique(static_cast<Enum_geom>(0)), "TestEnum_geom_axisymetrique");
}

TEST(Enum_interpol, InterpolationsCoques)
{
  // The shell interpolations are the unbroken block 10 to 19, both ends included: SFE3C_3D at 19
  // is one, BIE2 at 22 is not. A value inserted before or inside the block moves these bounds.
  for (int v = RIEN_INTERPOL; v <= BIE2; ++v)
    EXPECT_EQ(ElementSfe(static_cast<Enum_interpol>(v)), v >= 10 && v <= 19) << v;
  // never fails, even outside the enumeration
  EXPECT_FALSE(ElementSfe(static_cast<Enum_interpol>(0)));
  EXPECT_FALSE(ElementSfe(static_cast<Enum_interpol>(23)));
}

TEST(Enum_PiPoCo, FamilleDUnElement)
{
  // Interpolation and geometry decide together. SFE1 on a TRIANGLE is a shell, but the same SFE1
  // on a QUADRANGLE belongs to no family.
  EXPECT_EQ(TypePiPoCo(SFE3C_3D, TRIANGLE), COQUE);
  EXPECT_EQ(TypePiPoCo(SFE1, TRIANGLE), COQUE);
  EXPECT_EQ(TypePiPoCo(LINEAIRE, TRIANGLE), NON_PoutrePlaqueCoque);
  EXPECT_EQ(TypePiPoCo(HERMITE, TRIANGLE), NON_PoutrePlaqueCoque);
  EXPECT_EQ(TypePiPoCo(LINEAIRE, QUADRANGLE), NON_PoutrePlaqueCoque);
  EXPECT_EQ(TypePiPoCo(SFE1, QUADRANGLE), NON_PoutrePlaqueCoque);
  // For POUT and PS1 the geometry is enough: RIEN_INTERPOL is accepted with PS1, while on a
  // TRIANGLE it stops the run.
  EXPECT_EQ(TypePiPoCo(QUADRATIQUE, POUT), POUTRE);
  EXPECT_EQ(TypePiPoCo(RIEN_INTERPOL, PS1), POUTRE);
  // On a triangle these five interpolations are not handled. The expected message ends with the
  // name of the one given, so each turn checks its own text.
  for (Enum_interpol i : {RIEN_INTERPOL, CONSTANT, SEG1, BIE1, BIE2})
    KV_EXPECT_STOP(TypePiPoCo(i, TRIANGLE), "\nErreur : ce cas n'est pas traite !\n id_interpol= " + Nom_interpol(i));
  // no element is a plate, the value only converts
  EXPECT_EQ(Nom_Enum_PiPoCo(PLAQUE), "PLAQUE");
}

TEST(EnumElemTypeProblem, ComptesEtExistence)
{
  // The two counts differ by one. 6 covers the whole range of values from 1 to 6, so it is the one
  // that suits a loop over the enumeration, and RIEN_PROBLEM is a valid keyword within it.
  EXPECT_EQ(Nombre_de_EnumElemTypeProblem(), 5);
  EXPECT_EQ(NbEnum_ElemTypeProblem(), 6);
  EXPECT_TRUE(ExisteEnum_ElemTypeProblem("RIEN_PROBLEM"));
  EXPECT_TRUE(ExisteEnum_ElemTypeProblem("MECA_SOLIDE_INDEFORMABLE"));
  EXPECT_FALSE(ExisteEnum_ElemTypeProblem("Thermique"));
}

}  // namespace

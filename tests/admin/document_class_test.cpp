#include <gtest/gtest.h>

#include <memory>

#include "admin/document/workgroup_doc.h"

namespace {

TEST(WorkgroupDocClass, TheTemplateCanMakeItByClassName) {
    CRuntimeClass* runtimeClass = CRuntimeClass::FromName("CWorkgroupDoc");
    ASSERT_EQ(runtimeClass, RUNTIME_CLASS(CWorkgroupDoc));
    EXPECT_TRUE(runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CDocument)));
    std::unique_ptr<CObject> made(runtimeClass->CreateObject());
    auto* doc = dynamic_cast<CWorkgroupDoc*>(made.get());
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->IsOpen());
    EXPECT_FALSE(doc->IsSiteLocked());
    EXPECT_STREQ(doc->GetSiteDirectory(), "");
}

}  // namespace
